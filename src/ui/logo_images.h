#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrano {

/// One rendering of a logo variant, made at build time by kestrano-logo-render:
/// `width` x `height` logical pixels drawn at `devicePixelRatio` take
/// `deviceWidth` x `deviceHeight` premultiplied ARGB pixels, row by row.
struct LogoImage {
    std::string_view variant;
    int width;
    int height;
    double devicePixelRatio;
    int deviceWidth;
    int deviceHeight;
    const std::uint32_t* pixels;
};

/// Every rendering compiled into the program (the generated logo_images_data.cpp).
std::span<const LogoImage> logoImages();

} // namespace kestrano
