#pragma once

#include "product.h"
#include "translatable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace kestrano::design {

/// An input combo box: what it holds, its design text and preset list.
struct InputField {
    std::string_view name;
    std::string_view quantity; ///< plain words, for help texts and screen readers
    std::string_view unit;
    std::string_view alias; ///< short name for the command line
    std::string_view designText;
    std::span<const std::string_view> items;
};

/// A field the recalculation writes: an output edit box or a computed label.
struct OutputField {
    std::string_view name;
    std::string_view quantity;
    std::string_view unit;
    std::string_view designText; ///< placeholder replaced by the first pass
};

/// A caption that never changes after creation.
struct StaticLabel {
    std::string_view name;
    std::string_view caption;
};

/// How many input combo boxes the window has: the one place the count is
/// written (the table in form_design.cpp must hold exactly this many).
inline constexpr std::size_t kInputCount = 11;

/// The inputs, in the order of the window's keyboard order.
std::span<const InputField> inputFields();
/// How many disabled edit boxes and computed labels the window has.
inline constexpr std::size_t kOutputEditCount = 6;
inline constexpr std::size_t kComputedLabelCount = 8;

/// The disabled edit boxes.
std::span<const OutputField> outputEdits();
/// The labels written by the recalculation pass.
std::span<const OutputField> computedLabels();
/// The 38 captions that never change, in the window's declaration order.
std::span<const StaticLabel> staticLabels();

/// The input with this control name or command-line alias, or nullptr.
const InputField* findInput(std::string_view nameOrAlias);
/// The same with ASCII letters in any case, as the command line and batch
/// headers name inputs.
///   "freq", "FREQ", "ComboBoxF", "comboboxf" -> ComboBoxF
const InputField* findInputAnyCase(std::string_view nameOrAlias);
/// Whether two names are the same but for the case of ASCII letters.
bool sameLetters(std::string_view a, std::string_view b);
/// The position in inputFields() of an input found by findInput().
std::size_t inputIndex(const InputField& field);

inline constexpr std::string_view kApplicationTitle = product::kTitle;
inline constexpr std::string_view kWindowCaption = product::kWindowCaption;
inline constexpr std::string_view kGroupBoxCaption = KESTRANO_TRANSLATABLE("Form1", "Fresnelova zóna");
/// The menu item reads "Česky" in every language.
inline constexpr std::string_view kMenuItemCaption = "Česky";
inline constexpr std::string_view kObstacleHint
    = KESTRANO_TRANSLATABLE("Form1", "Dvojklik nastaví překážku v polovině trasy (nejhorší případ)");

} // namespace kestrano::design
