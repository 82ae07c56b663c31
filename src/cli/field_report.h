#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kestrano {
class MemoryForm;
}

namespace kestrano::cli {

/// One field as printed: its name ("StringGrid1[c,r]" for a grid cell) and text.
using FieldLine = std::pair<std::string, std::string>;

/// Every field in print order: inputs, edit boxes, computed labels, grid row 0, row 1.
std::vector<FieldLine> reportFields(const MemoryForm& form);

/// NAME<TAB>TEXT, one line per field, texts byte for byte.
void writeText(std::ostream& out, const std::vector<FieldLine>& fields);

/// {"fields":{NAME:TEXT,...},"errors":[{"action":...,"message":...}]}
/// Bytes that are not valid UTF-8 are written as U+FFFD.
void writeJson(std::ostream& out, const std::vector<FieldLine>& fields,
               const std::vector<std::pair<std::string, std::string>>& errors);

} // namespace kestrano::cli
