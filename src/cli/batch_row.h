#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kestrano::cli {

/// The texts of the eleven inputs of a link, in the order of
/// design::inputFields(); an empty text keeps the window's initial one.
using LinkInputs = std::array<std::string_view, 11>;

/// A computed column of a batch: its name and the field it shows.
struct ResultColumn {
    std::string_view name;
    std::string_view control; ///< a control name, or "" for a grid cell
    std::string_view unitSuffix; ///< what the window writes behind the number
    int gridColumn = 0; ///< for a Fresnel radius: the grid column (row 1)
};

/// path_loss_db, fade_margin_db, ... fresnel4_m, in output order.
std::span<const ResultColumn> resultColumns();

inline constexpr std::size_t kInputCount = 11;
inline constexpr std::size_t kResultCount = 18;

/// One computed link: the eleven inputs as the window shows them afterwards,
/// then the results, all without their unit suffixes; and every error the
/// steps raised, as the error box shows it, joined by "; ".
struct LinkResult {
    std::array<std::string, kInputCount + kResultCount> values;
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

/// The window's text without the unit written behind the number.
///   "1,1°" with "°" -> "1,1"     "3,84cm" with "cm" -> "3,84"     "restlen" with "m" -> "restlen"
std::string_view withoutSuffix(std::string_view text, std::string_view suffix);

} // namespace kestrano::cli
