#pragma once

#include "form_design.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestrano::cli {

/// The texts of the inputs of a link, in the order of
/// design::inputFields(); an empty text keeps the window's initial one.
using LinkInputs = std::array<std::string_view, design::kInputCount>;

/// One computed link: the inputs as the window shows them afterwards, then
/// the results of the output table's Link set, all without their unit
/// suffixes; and every error the steps raised, as the error box shows it,
/// joined by "; ".
struct LinkResult {
    std::vector<std::string> values;
    std::string error;
};

// Computes one link as the window would, on a freshly created form:
// 1. the given input texts replace the initial ones, and the creation pass runs;
// 2. for dish 1 and then dish 2, when given, the user's edit of the dish
//    field to that text runs (it sets the gain from the diameter and runs
//    a pass, so a dish overrides a gain);
// 3. when no obstacle distance is given, the obstacle goes to mid-path as a
//    double click puts it.
// A step that fails adds its error and the next step runs.
//   {} at ','          -> fade margin "19,16", dish1 "90,95", obstacle "2500"
//   {dish1 "60"}       -> gain1 "33,4", dish1 "60,09"
//   {dish1 "0"}        -> error "Floating point division by zero."
LinkResult computeLink(const LinkInputs& inputs, char decimalSeparator);

} // namespace kestrano::cli
