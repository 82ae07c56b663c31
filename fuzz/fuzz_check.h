#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kestrano::fuzz {

/// Stops the run with a message when a promise is broken; libFuzzer then
/// saves the input that broke it.
inline void check(bool holds, std::string_view promise, std::string_view detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "\nBROKEN: %.*s\n  %.*s\n", static_cast<int>(promise.size()), promise.data(),
        static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace kestrano::fuzz
