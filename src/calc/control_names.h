#pragma once

#include <string_view>

/// Control names of the window fields the calculation reads and writes.
namespace kestrano::controls {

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

inline constexpr std::string_view StringGrid1 = "StringGrid1";

} // namespace kestrano::controls
