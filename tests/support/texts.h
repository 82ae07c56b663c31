#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrano::testing {

/// Texts of the window by control name; a grid cell is named
/// "StringGrid1[column,row]" (see field_by_name.h).
using Texts = std::vector<std::pair<std::string, std::string>>;

} // namespace kestrano::testing
