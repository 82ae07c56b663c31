#pragma once

#include <string_view>

// Every control of the window by name, the one place a control name is
// written: the calculation addresses its fields by these names, and the
// form's design, the window's layout and the widgets (as their objectName)
// use the same constants.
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

// The window and the controls the calculation never touches.
inline constexpr std::string_view Form1 = "Form1";
inline constexpr std::string_view MainMenu1 = "MainMenu1";
inline constexpr std::string_view cesky1 = "cesky1";
inline constexpr std::string_view GroupBox1 = "GroupBox1";
inline constexpr std::string_view Image1 = "Image1";
inline constexpr std::string_view UrlLabel1 = "UrlLabel1";
inline constexpr std::string_view UrlLabel2 = "UrlLabel2";

// The captions that never change, in the window's declaration order.
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Label2 = "Label2";
inline constexpr std::string_view Label3 = "Label3";
inline constexpr std::string_view Label4 = "Label4";
inline constexpr std::string_view Label5 = "Label5";
inline constexpr std::string_view Label6 = "Label6";
inline constexpr std::string_view Label7 = "Label7";
inline constexpr std::string_view Label8 = "Label8";
inline constexpr std::string_view Label9 = "Label9";
inline constexpr std::string_view Label10 = "Label10";
inline constexpr std::string_view Label11 = "Label11";
inline constexpr std::string_view Label12 = "Label12";
inline constexpr std::string_view Label13 = "Label13";
inline constexpr std::string_view Label14 = "Label14";
inline constexpr std::string_view Label15 = "Label15";
inline constexpr std::string_view Label16 = "Label16";
inline constexpr std::string_view Label18 = "Label18";
inline constexpr std::string_view Label19 = "Label19";
inline constexpr std::string_view Label22 = "Label22";
inline constexpr std::string_view Label23 = "Label23";
inline constexpr std::string_view Label24 = "Label24";
inline constexpr std::string_view Label25 = "Label25";
inline constexpr std::string_view Label26 = "Label26";
inline constexpr std::string_view Label27 = "Label27";
inline constexpr std::string_view Label20 = "Label20";
inline constexpr std::string_view Label28 = "Label28";
inline constexpr std::string_view Label29 = "Label29";
inline constexpr std::string_view Label30 = "Label30";
inline constexpr std::string_view LabelRest = "LabelRest";
inline constexpr std::string_view Label31 = "Label31";
inline constexpr std::string_view Label17 = "Label17";
inline constexpr std::string_view Label21 = "Label21";
inline constexpr std::string_view LabeldBuV = "LabeldBuV";
inline constexpr std::string_view Label32 = "Label32";
inline constexpr std::string_view Label33 = "Label33";
inline constexpr std::string_view LabelTowerHeight = "LabelTowerHeight";
inline constexpr std::string_view Label34 = "Label34";
inline constexpr std::string_view LabelTowerDevDesc = "LabelTowerDevDesc";

} // namespace kestrano::controls
