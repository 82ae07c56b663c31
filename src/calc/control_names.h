#pragma once

#include <string_view>

// The controls the calculation reads and writes, by name, the one place
// such a name is written: the calculation addresses its fields by these
// names, and the form's design, the window's layout and the widgets (as
// their objectName) use the same constants. The window's other controls are
// named in form_control_names.h (the window and its captions) and in
// src/ui's window_control_names.h (the controls only the window has).
namespace kestrano::controls {

// The input combo boxes.
inline constexpr std::string_view ComboBoxF = "ComboBoxF";
inline constexpr std::string_view ComboBoxD = "ComboBoxD";
inline constexpr std::string_view ComboBoxdBkm = "ComboBoxdBkm";
inline constexpr std::string_view ComboBoxPTX = "ComboBoxPTX";
inline constexpr std::string_view ComboBoxPRX = "ComboBoxPRX";
inline constexpr std::string_view ComboBoxGA1 = "ComboBoxGA1";
inline constexpr std::string_view ComboBoxGA2 = "ComboBoxGA2";
inline constexpr std::string_view ComboBoxFR = "ComboBoxFR";
inline constexpr std::string_view ComboBoxDPar = "ComboBoxDPar";
inline constexpr std::string_view ComboBoxDPar2 = "ComboBoxDPar2";
inline constexpr std::string_view ComboBoxTowerHeight = "ComboBoxTowerHeight";

// The disabled edit boxes and the labels the recalculation writes.
inline constexpr std::string_view EditLoss = "EditLoss";
inline constexpr std::string_view EditRezerva = "EditRezerva";
inline constexpr std::string_view EditE1 = "EditE1";
inline constexpr std::string_view EditE2 = "EditE2";
inline constexpr std::string_view EditIntenzity = "EditIntenzity";
inline constexpr std::string_view EditRxLevel = "EditRxLevel";

inline constexpr std::string_view LabelEIRP1 = "LabelEIRP1";
inline constexpr std::string_view LabelEIRP2 = "LabelEIRP2";
inline constexpr std::string_view LabelFI1 = "LabelFI1";
inline constexpr std::string_view LabelFI2 = "LabelFI2";
inline constexpr std::string_view LabelIntenzity = "LabelIntenzity";
inline constexpr std::string_view LabelRxLevVolt = "LabelRxLevVolt";
inline constexpr std::string_view LabelTowerDev = "LabelTowerDev";
inline constexpr std::string_view LabelRestVal = "LabelRestVal";

/// The Fresnel-zone grid; its size is in field_access.h.
inline constexpr std::string_view StringGrid1 = "StringGrid1";

} // namespace kestrano::controls
