#include "window_layout.h"

#include <algorithm>
#include <array>

namespace kestrano::layout {

namespace {

constexpr std::string_view F = "Form1";
constexpr std::string_view G = "GroupBox1";

// Combo boxes and edit boxes are 65 x 21; labels size themselves.
constexpr std::array<Placement, 68> kPlacements = { {
    { "ComboBoxF", F, 82, 8, 65, 21 },
    { "ComboBoxD", F, 82, 114, 65, 21 },
    { "Label1", F, 4, 12, 0, 0 },
    { "Label2", F, 4, 118, 0, 0 },
    { "Label3", F, 152, 12, 0, 0 },
    { "Label4", F, 152, 118, 0, 0 },
    { "Label5", F, 4, 168, 0, 0 },
    { "EditLoss", F, 82, 164, 65, 21 },
    { "Label6", F, 152, 168, 0, 0 },
    { "ComboBoxPTX", F, 82, 40, 65, 21 },
    { "Label7", F, 2, 44, 0, 0 },
    { "Label8", F, 152, 44, 0, 0 },
    { "ComboBoxPRX", F, 82, 212, 65, 21 },
    { "Label9", F, 2, 216, 0, 0 },
    { "Label10", F, 152, 216, 0, 0 },
    { "Label11", F, 2, 66, 0, 0 },
    { "Label12", F, 152, 66, 0, 0 },
    { "ComboBoxGA1", F, 82, 62, 65, 21 },
    { "Label13", F, 4, 244, 0, 0 },
    { "Label14", F, 152, 244, 0, 0 },
    { "ComboBoxGA2", F, 82, 240, 65, 21 },
    { "Label15", F, 4, 332, 0, 0 },
    { "EditRezerva", F, 82, 328, 65, 21 },
    { "Label16", F, 156, 332, 0, 0 },
    { "Label18", F, 198, 66, 0, 0 },
    { "Label19", F, 198, 244, 0, 0 },
    { "EditE1", F, 226, 62, 65, 21 },
    { "LabelEIRP1", F, 298, 66, 0, 0 },
    { "EditE2", F, 226, 240, 65, 21 },
    { "LabelEIRP2", F, 298, 244, 0, 0 },
    { "Label22", F, 4, 142, 0, 0 },
    { "ComboBoxdBkm", F, 82, 138, 65, 21 },
    { "Label23", F, 150, 142, 0, 0 },
    { "Label24", F, 2, 92, 0, 0 },
    { "Label25", F, 4, 268, 0, 0 },
    { "Label26", F, 178, 92, 0, 0 },
    { "LabelFI1", F, 318, 92, 0, 0 },
    { "Label27", F, 178, 268, 0, 0 },
    { "LabelFI2", F, 318, 268, 0, 0 },
    { "Label20", F, 4, 284, 0, 0 },
    { "Image1", F, 188, 116, 145, 67 },
    { "EditIntenzity", F, 82, 188, 65, 21 },
    { "Label28", F, 152, 192, 0, 0 },
    { "Label29", F, 4, 192, 0, 0 },
    { "LabelIntenzity", F, 204, 192, 0, 0 },
    { "GroupBox1", F, 0, 369, 336, 89 },
    { "Label30", G, 8, 14, 0, 0 },
    { "ComboBoxFR", G, 128, 10, 65, 21 },
    { "LabelRest", G, 214, 14, 0, 0 },
    { "LabelRestVal", G, 278, 14, 0, 0 },
    { "StringGrid1", G, 2, 38, 332, 49 },
    { "Label31", G, 194, 14, 0, 0 },
    { "UrlLabel1", F, 196, 4, 0, 0 },
    { "UrlLabel2", F, 186, 32, 0, 0 },
    { "Label17", F, 178, 332, 0, 0 },
    { "EditRxLevel", F, 226, 328, 65, 21 },
    { "Label21", F, 300, 332, 0, 0 },
    { "LabelRxLevVolt", F, 268, 352, 0, 0 },
    { "LabeldBuV", F, 300, 352, 0, 0 },
    { "ComboBoxDPar", F, 82, 90, 65, 21 },
    { "Label32", F, 152, 92, 0, 0 },
    { "ComboBoxDPar2", F, 82, 264, 65, 21 },
    { "Label33", F, 150, 268, 0, 0 },
    { "LabelTowerHeight", F, 4, 302, 0, 0 },
    { "ComboBoxTowerHeight", F, 82, 300, 65, 21 },
    { "Label34", F, 150, 304, 0, 0 },
    { "LabelTowerDevDesc", F, 176, 304, 0, 0 },
    { "LabelTowerDev", F, 272, 304, 0, 0 },
} };

constexpr std::array<std::string_view, 12> kTabOrder = {
    "ComboBoxF",
    "ComboBoxD",
    "ComboBoxdBkm",
    "ComboBoxPTX",
    "ComboBoxPRX",
    "ComboBoxGA1",
    "ComboBoxGA2",
    "ComboBoxFR",
    "StringGrid1",
    "ComboBoxDPar",
    "ComboBoxDPar2",
    "ComboBoxTowerHeight",
};

constexpr std::array<std::string_view, 6> kRedCaptions
    = { "Label5", "Label15", "Label17", "Label18", "Label19", "Label29" };

constexpr std::array<FieldCaption, 18> kFieldCaptions = { {
    { "ComboBoxF", "Label1", "Label3" },
    { "ComboBoxD", "Label2", "Label4" },
    { "ComboBoxdBkm", "Label22", "Label23" },
    { "ComboBoxPTX", "Label7", "Label8" },
    { "ComboBoxPRX", "Label9", "Label10" },
    { "ComboBoxGA1", "Label11", "Label12" },
    { "ComboBoxGA2", "Label13", "Label14" },
    { "ComboBoxFR", "Label30", "Label31" },
    { "ComboBoxDPar", "Label24", "Label32" },
    { "ComboBoxDPar2", "Label25", "Label33" },
    { "ComboBoxTowerHeight", "LabelTowerHeight", "Label34" },
    { "EditLoss", "Label5", "Label6" },
    { "EditRezerva", "Label15", "Label16" },
    { "EditE1", "Label18", "LabelEIRP1" },
    { "EditE2", "Label19", "LabelEIRP2" },
    { "EditIntenzity", "Label29", "Label28" },
    { "EditRxLevel", "Label17", "Label21" },
    { "LabelRxLevVolt", "Label17", "LabeldBuV" },
} };

} // namespace

std::span<const Placement> placements()
{
    return kPlacements;
}

std::span<const std::string_view> tabOrder()
{
    return kTabOrder;
}

bool isRedCaption(std::string_view name)
{
    return std::find(kRedCaptions.begin(), kRedCaptions.end(), name) != kRedCaptions.end();
}

std::span<const FieldCaption> fieldCaptions()
{
    return kFieldCaptions;
}

} // namespace kestrano::layout
