#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace kestrano::cli {

/// Appends `text` as a JSON string: quotes and backslashes escaped, control
/// characters as \u00XX, bytes that are not valid UTF-8 as \ufffd.
///   a"b -> "a\"b"     "\x01" -> "\u0001"     "\xff" -> "\ufffd"
void appendJsonString(std::string& out, std::string_view text);

/// The same, written to a stream.
void writeJsonString(std::ostream& out, std::string_view text);

} // namespace kestrano::cli
