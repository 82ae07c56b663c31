#include "link_calculator.h"

#include "control_names.h"
#include "display_format.h"
#include "extended.h"
#include "number_entry.h"
#include "radio_constants.h"
#include "translatable.h"

#include <cmath>

namespace kestrano {

namespace c = controls;
using namespace constants;
using namespace radio;

LinkCalculator::LinkCalculator(FieldAccess& fields, char decimalSeparator)
    : m_fields(fields)
    , m_decimal(decimalSeparator)
{
}

double LinkCalculator::parse(std::string_view control) const
{
    return MyStrToFloat(m_fields.text(control));
}

std::string LinkCalculator::format(long double value, int precision, int digits) const
{
    return FormatGeneral(value, precision, digits, m_decimal);
}

double LinkCalculator::frequencyHz(double typedMHz)
{
    return toDouble(abs(typedMHz) * 1000000 + 1);
}

double LinkCalculator::lengthMetres(double typedMetres)
{
    return toDouble(abs(typedMetres) + kLengthNudge);
}

double LinkCalculator::midPath(double dist)
{
    return toDouble(Ext(dist) / 2);
}

// The bounds, and why nothing that reads a gain G or the obstacle can fail
// inside them (|PTx|, |PRx|, |G| <= 1000; 1 <= Freq <= 1e15 Hz; 1e-6 <= Dist
// <= 1e12 m; |rain loss| <= 1000 dB; mast height finite):
// - path loss within -268..393 dB plus the rain loss, so the margin and
//   level sums stay far inside the double range;
// - EIRP: PTx + G within +-2000 dBm, each power of ten within 1e+-200;
// - dish: 10^((G + 3) / 20) c / (pi Freq) within 1e-58..1e59 m, a normal
//   double; the beamwidth 35 c / (D Freq) within 1e-64..1e67 degrees;
// - field strength: 10^((PTx + G - 30 - rain) / 10) within 1e+-303, its
//   root over Dist within 1e-164..1e156 V/m, a normal double whose
//   logarithm is finite; the sine of any finite angle is finite (0 from
//   2^63 rad on), times a finite mast height;
// - Fresnel radii: 0 < DistFR <= Dist and 0 <= RestLen <= Dist, so the
//   denominator DistFR + RestLen is positive and every product finite.
bool LinkCalculator::otherGainsCannotFail(const LinkState& passed, double mastHeight, std::span<const double> gains)
{
    const auto within = [](long double value, long double bound) { return value >= -bound && value <= bound; };
    if (!within(passed.PTx, 1000) || !within(passed.PRx, 1000) || !(passed.Freq <= 1e15L) || !(passed.Dist <= 1e12L)
        || !std::isfinite(mastHeight) || !within(static_cast<long double>(passed.dBkm) * passed.Dist / 1000, 1000))
        return false;
    for (const double gain : gains)
        if (!within(gain, 1000))
            return false;
    return true;
}

double LinkCalculator::GetUtlum()
{
    m_state.dBkm = parse(c::ComboBoxdBkm);
    const Ext freeSpace = Ext(20) * log10(((Ext(fourPi) * m_state.Dist) * m_state.Freq) / kSpeedOfLight);
    const Ext rain = (Ext(m_state.dBkm) * m_state.Dist) / 1000;
    return toDouble(freeSpace + rain);
}

double LinkCalculator::GetRezerva()
{
    const double loss = GetUtlum();
    return toDouble((((Ext(m_state.PTx) - m_state.PRx) + m_state.GA1) + m_state.GA2) - loss);
}

double LinkCalculator::GetRxLevel()
{
    const double loss = GetUtlum();
    return toDouble(((Ext(m_state.PTx) + m_state.GA1) + m_state.GA2) - loss);
}

double LinkCalculator::GetPrumerAnt(double gain)
{
    return toDouble((pow10((Ext(gain) + 3) / 20) * kSpeedOfLight) / (Ext(pi) * m_state.Freq));
}

double LinkCalculator::GetGAnt(double diameter)
{
    return toDouble(Ext(20) * log10(((Ext(pi) * diameter) * m_state.Freq) / kSpeedOfLight) - 3);
}

double LinkCalculator::GetFiAnt(double diameter)
{
    return toDouble(Ext(kBeamwidthDegreesTimesC) / (Ext(diameter) * m_state.Freq));
}

// Each threshold block runs on its own test; the last one reached wins.
void LinkCalculator::writeEirp(Ext dBm, std::string_view valueField, std::string_view unitField)
{
    struct Unit {
        long double floor;
        const char* name;
    };
    static constexpr Unit kUnits[] = { { 30, "W" }, { 60, "kW" }, { 90, "MW" } };
    if (dBm < Ext(30)) {
        m_fields.setText(valueField, format(pow10(dBm / 10).value(), 5, 1));
        m_fields.setText(unitField, "mW");
    }
    for (const Unit& unit : kUnits) {
        if (dBm >= Ext(unit.floor)) {
            m_fields.setText(valueField, format(pow10((dBm - unit.floor) / 10).value(), 5, 1));
            m_fields.setText(unitField, unit.name);
        }
    }
}

void LinkCalculator::Calculate()
{
    LinkState& s = m_state;

    // 1. grid header
    static constexpr const char* kZones[] = { "1", "2", "3", "4" };
    for (int n = 1; n <= 4; ++n)
        m_fields.setCell(n, 0, kZones[n - 1]);
    m_fields.setCell(0, 0, KESTRANO_TRANSLATABLE("Form1", "Zóna"));
    m_fields.setCell(0, 1, KESTRANO_TRANSLATABLE("Form1", "Poloměr"));

    // 2.-5. inputs made positive, the obstacle kept inside the path
    s.Freq = frequencyHz(parse(c::ComboBoxF));
    s.Dist = lengthMetres(parse(c::ComboBoxD));
    s.DistFR = lengthMetres(parse(c::ComboBoxFR));
    if (s.DistFR >= s.Dist) {
        s.DistFR = midPath(s.Dist);
        m_fields.setText(c::ComboBoxFR, format(s.DistFR, 4, 1));
    }
    s.RestLen = toDouble(Ext(s.Dist) - s.DistFR);

    // 6. Fresnel radius of zones 1..4 at the obstacle
    for (int n = 1; n <= 4; ++n) {
        const Ext d1 = s.DistFR;
        const Ext d2 = s.RestLen;
        s.FresnelR = toDouble(((d1 * d2) / (d1 + d2)) * kSpeedOfLight / s.Freq * n);
        s.FresnelR = toDouble(sqrt(s.FresnelR));
        m_fields.setCell(n, 1, format(s.FresnelR, 4, 1));
    }

    // 7.-12. path loss, margin and received level
    m_fields.setText(c::LabelRestVal, format(s.RestLen, 4, 1).append(suffix::Metres));
    m_fields.setText(c::EditLoss, format(GetUtlum(), 4, 1));
    s.PTx = parse(c::ComboBoxPTX);
    s.PRx = parse(c::ComboBoxPRX);
    s.GA1 = parse(c::ComboBoxGA1);
    s.GA2 = parse(c::ComboBoxGA2);
    m_fields.setText(c::EditRezerva, format(GetRezerva(), 4, 1));
    m_fields.setText(c::EditRxLevel, format(GetRxLevel(), 4, 1));
    m_fields.setText(c::LabelRxLevVolt, format((Ext(GetRxLevel()) + kDbmToDbuV).value(), 4, 1));

    // 13.-14. EIRP of both stations, one transmitter power
    writeEirp(Ext(s.PTx) + s.GA1, c::EditE1, c::LabelEIRP1);
    writeEirp(Ext(s.PTx) + s.GA2, c::EditE2, c::LabelEIRP2);

    // 15.-18. dish diameters (cm) and half beamwidths from the gains
    m_fields.setText(c::ComboBoxDPar, format((Ext(GetPrumerAnt(s.GA1)) * 100).value(), 4, 0));
    m_fields.setText(c::ComboBoxDPar2, format((Ext(GetPrumerAnt(s.GA2)) * 100).value(), 4, 0));
    m_fields.setText(c::LabelFI1, format(GetFiAnt(GetPrumerAnt(s.GA1)), 3, 0).append(suffix::Degrees));
    m_fields.setText(c::LabelFI2, format(GetFiAnt(GetPrumerAnt(s.GA2)), 3, 0).append(suffix::Degrees));

    // 19.-20. field strength of station 1 at station 2
    const Ext eirpDbW = (Ext(s.PTx) + s.GA1) - 30;
    const Ext rainLoss = (Ext(s.dBkm) * s.Dist) / 1000;
    const Ext powerW = pow10((eirpDbW - rainLoss) / 10);
    s.Intenzity = toDouble(sqrt(powerW * 30) / s.Dist);
    m_fields.setText(c::LabelIntenzity, format(s.Intenzity, 3, 0).append(suffix::VoltsPerMetre));
    m_fields.setText(c::EditIntenzity, format((Ext(20) * log10(s.Intenzity) + 120).value(), 3, 0));

    // 21. sideways mast deviation that costs 3 dB
    const Ext halfAngle = (Ext(GetFiAnt(GetPrumerAnt(s.GA2))) * piOver180) / 2;
    const Ext sine = sin(halfAngle);
    const double mastHeight = parse(c::ComboBoxTowerHeight);
    m_fields.setText(
        c::LabelTowerDev, format((sine * (Ext(mastHeight) * 2)).value(), 3, 0).append(suffix::Centimetres));
}

} // namespace kestrano
