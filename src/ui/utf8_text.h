#pragma once

#include <QString>

#include <string_view>

namespace kestrano {

/// The calculation's UTF-8 texts as Qt strings.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kestrano
