#include "form_design.h"

#include "form_control_names.h"
#include "link_calculator.h"
#include "translatable.h"

#include <algorithm>

#include <array>

namespace kestrano::design {

namespace {

namespace c = controls;
using sv = std::string_view;

constexpr std::array<sv, 23> kFrequencies
    = { "150", "450", "2400", "2450", "2483", "3500", "5150", "5350", "5800", "10500", "13000", "15000", "18000",
          "24200", "24500", "26500", "28000", "38000", "47000", "60000", "76000", "145000", "241000" };
constexpr std::array<sv, 20> kDistances = { "10", "100", "200", "500", "1000", "1500", "2000", "2500", "3000", "3500",
    "4000", "5000", "6000", "7000", "8000", "10000", "15000", "20000", "30000", "50000" };
constexpr std::array<sv, 4> kRain = { "0", "0,1", "0,5", "1" };
constexpr std::array<sv, 18> kTxPowers
    = { "32", "30", "20", "18", "16", "14", "12", "10", "6", "3", "2", "0", "-3", "-6", "-10", "-13", "-16", "-20" };
constexpr std::array<sv, 6> kSensitivities = { "-90", "-85", "-80", "-75", "-70", "-65" };
constexpr std::array<sv, 18> kGains1
    = { "0", "6", "9", "12", "17", "18", "19", "20", "21", "22", "24", "27", "30", "33", "35", "40", "45", "50" };
constexpr std::array<sv, 15> kGains2
    = { "0", "6", "9", "12", "17", "18", "19", "20", "21", "22", "24", "27", "30", "33", "35" };
constexpr std::array<sv, 17> kObstacles = { "10", "100", "100", "200", "250", "300", "500", "1000", "1500", "2000",
    "2500", "3500", "5000", "7000", "10000", "15000", "25000" };
constexpr std::array<sv, 11> kDishes = { "20", "30", "44", "60", "90", "120", "180", "200", "250", "300", "400" };
constexpr std::array<sv, 12> kMastHeights
    = { "100", "150", "200", "300", "400", "500", "600", "800", "1000", "2000", "3000", "5000" };

constexpr std::array<InputField, kInputCount> kInputs = { {
    { c::ComboBoxF, "frequency", "MHz", "freq", "10500", kFrequencies },
    { c::ComboBoxD, "path length between the two stations", "m", "dist", "5000", kDistances },
    { c::ComboBoxdBkm, "rain attenuation", "dB/km", "rain", "0", kRain },
    { c::ComboBoxPTX, "transmitter power", "dBm", "ptx", "2", kTxPowers },
    { c::ComboBoxPRX, "receiver sensitivity", "dBm", "prx", "-70", kSensitivities },
    { c::ComboBoxGA1, "antenna 1 gain", "dB", "gain1", "37", kGains1 },
    { c::ComboBoxGA2, "antenna 2 gain", "dB", "gain2", "37", kGains2 },
    { c::ComboBoxFR, "distance from station 1 to the obstacle", "m", "obstacle", "1000", kObstacles },
    { c::ComboBoxDPar, "dish 1 diameter", "cm", "dish1", "60", kDishes },
    { c::ComboBoxDPar2, "dish 2 diameter", "cm", "dish2", "60", kDishes },
    { c::ComboBoxTowerHeight, "mast height", "cm", "mast", "200", kMastHeights },
} };
static_assert(!kInputs.back().name.empty(), "kInputCount is larger than the table of inputs");

constexpr std::array<OutputField, kOutputEditCount> kEdits = { {
    { c::EditLoss, "path loss", "dB", "" },
    { c::EditRezerva, "fade margin", "dB", "" },
    { c::EditE1, "EIRP of station 1", "unit in LabelEIRP1", "" },
    { c::EditE2, "EIRP of station 2", "unit in LabelEIRP2", "" },
    { c::EditIntenzity, "field strength", "dBµV/m", "" },
    { c::EditRxLevel, "received level", "dBm", "" },
} };

constexpr std::array<OutputField, kComputedLabelCount> kComputedLabels = { {
    { c::LabelEIRP1, "unit of the EIRP of station 1", "", "mW" },
    { c::LabelEIRP2, "unit of the EIRP of station 2", "", "mW" },
    { c::LabelFI1, "half beamwidth of antenna 1", suffix::Degrees, "30" },
    { c::LabelFI2, "half beamwidth of antenna 2", suffix::Degrees, "30" },
    { c::LabelIntenzity, "field strength", suffix::VoltsPerMetre, "0 V/m" },
    { c::LabelRxLevVolt, "received level", "dBµV", "dBm" },
    { c::LabelTowerDev, "sideways mast deviation for -3 dB", suffix::Centimetres, "cm" },
    { c::LabelRestVal, "distance from the obstacle to station 2", suffix::Metres, "restlen" },
} };
static_assert(
    !kEdits.back().name.empty() && !kComputedLabels.back().name.empty(), "an output count is larger than its table");

constexpr std::array<StaticLabel, 38> kStaticLabels = { {
    { c::Label1, KESTRANO_TRANSLATABLE("Form1", "Kmitočet") },
    { c::Label2, KESTRANO_TRANSLATABLE("Form1", "Vzdálenost") },
    { c::Label3, "MHz" },
    { c::Label4, "m" },
    { c::Label5, KESTRANO_TRANSLATABLE("Form1", "Útlum trasy:") },
    { c::Label6, "dB" },
    { c::Label7, KESTRANO_TRANSLATABLE("Form1", "Výkon vysílače:") },
    { c::Label8, "dBm" },
    { c::Label9, KESTRANO_TRANSLATABLE("Form1", "Citlivost přij.:") },
    { c::Label10, "dBm" },
    { c::Label11, KESTRANO_TRANSLATABLE("Form1", "Anténa 1:") },
    { c::Label12, "dB" },
    { c::Label13, KESTRANO_TRANSLATABLE("Form1", "Antena 2:") },
    { c::Label14, "dB" },
    { c::Label15, KESTRANO_TRANSLATABLE("Form1", "Rezerva zisku:") },
    { c::Label16, "dB" },
    { c::Label18, "EIRP" },
    { c::Label19, "EIRP" },
    { c::Label22, KESTRANO_TRANSLATABLE("Form1", "Útlum déšť") },
    { c::Label23, "dB/km" },
    { c::Label24, KESTRANO_TRANSLATABLE("Form1", "Parabola Dmin") },
    { c::Label25, KESTRANO_TRANSLATABLE("Form1", "Parabola Dmin") },
    { c::Label26, KESTRANO_TRANSLATABLE("Form1", "Poloviční šířka svazku/-3dB:") },
    { c::Label27, KESTRANO_TRANSLATABLE("Form1", "Poloviční šířka svazku/-3dB:") },
    { c::Label20, KESTRANO_TRANSLATABLE("Form1", "Pro anténu se předpokládá celková reálná účinnost -3dB") },
    { c::Label28, "dBµV/m" },
    { c::Label29, KESTRANO_TRANSLATABLE("Form1", "Intenzita pole:") },
    { c::Label30, KESTRANO_TRANSLATABLE("Form1", "Vzdálenost k překážce") },
    { c::LabelRest, KESTRANO_TRANSLATABLE("Form1", "od překážky:") },
    { c::Label31, "m" },
    { c::Label17, "Rx Level:" },
    { c::Label21, "dBm" },
    { c::LabeldBuV, "dBµV" },
    { c::Label32, "cm" },
    { c::Label33, "cm" },
    { c::LabelTowerHeight, KESTRANO_TRANSLATABLE("Form1", "Výška stožáru:") },
    { c::Label34, "cm" },
    { c::LabelTowerDevDesc, KESTRANO_TRANSLATABLE("Form1", "Odchylka pro -3dB:") },
} };

} // namespace

std::span<const InputField> inputFields()
{
    return kInputs;
}
std::span<const OutputField> outputEdits()
{
    return kEdits;
}
std::span<const OutputField> computedLabels()
{
    return kComputedLabels;
}
std::span<const StaticLabel> staticLabels()
{
    return kStaticLabels;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

const InputField* findInput(std::string_view nameOrAlias)
{
    for (const InputField& field : kInputs)
        if (field.name == nameOrAlias || field.alias == nameOrAlias)
            return &field;
    return nullptr;
}

const InputField* findInputAnyCase(std::string_view nameOrAlias)
{
    for (const InputField& field : kInputs)
        if (sameLetters(field.name, nameOrAlias) || sameLetters(field.alias, nameOrAlias))
            return &field;
    return nullptr;
}

std::size_t inputIndex(const InputField& field)
{
    return static_cast<std::size_t>(&field - kInputs.data());
}

} // namespace kestrano::design
