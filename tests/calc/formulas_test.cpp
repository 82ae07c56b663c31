#include "pass_fixture.h"

#include "fp_error_expect.h"

namespace kestrano::testing {
namespace {

using Formulas = PassFixture; // Freq 10500000001 Hz after the initial pass

TEST_F(Formulas, DishDiameterGainAndBeamwidthAtTheInitialFrequency)
{
    EXPECT_NEAR(calculator.GetPrumerAnt(37), 0.90945682, 5e-9);
    EXPECT_NEAR(calculator.GetFiAnt(calculator.GetPrumerAnt(37)), 1.0995574, 5e-8);
    EXPECT_NEAR(calculator.GetGAnt(0.6), 33.387383, 5e-7);
    EXPECT_NEAR(calculator.GetPrumerAnt(33.4), 0.6008722, 5e-8);
}

TEST_F(Formulas, GainAndDiameterAreInverse)
{
    for (const double gain : { -3.0, 0.0, 17.5, 37.0, 60.0 })
        EXPECT_NEAR(calculator.GetGAnt(calculator.GetPrumerAnt(gain)), gain, 1e-12) << gain;
}

TEST_F(Formulas, HalfBeamwidthDependsOnTheGainAlone)
{
    const struct {
        double gain;
        double degrees;
    } rows[] = { { -3, 109.95574 }, { 0, 77.842705 }, { 17, 10.995574 }, { 20, 7.7842705 }, { 37, 1.0995574 } };
    for (const char* frequency : { "150", "10500", "241000" }) {
        write("ComboBoxF", frequency);
        calculator.Calculate();
        for (const auto& row : rows)
            EXPECT_NEAR(calculator.GetFiAnt(calculator.GetPrumerAnt(row.gain)) / row.degrees, 1.0, 1e-7)
                << row.gain << " dB at " << frequency << " MHz";
    }
}

TEST_F(Formulas, ZeroFrequencyAndDistanceAreNudgedAboveZero)
{
    write("ComboBoxF", "0");
    write("ComboBoxD", "0");
    calculator.Calculate();
    EXPECT_EQ(calculator.state().Freq, 1.0);
    EXPECT_EQ(calculator.state().Dist, 0.000001);

    write("ComboBoxD", "5000");
    calculator.Calculate();
    EXPECT_NEAR(calculator.GetUtlum(), -73.578828, 5e-7);
}

TEST_F(Formulas, ZoneOneRadiusSquaredAtTheInitialInputs)
{
    // 22.857143 m^2 before the root; the pass leaves zone 4 in FresnelR.
    EXPECT_NEAR(calculator.state().FresnelR * calculator.state().FresnelR / 4, 22.857143, 5e-6);
}

TEST_F(Formulas, EirpThresholdsAreExact)
{
    for (const auto& [gain, unit] : { std::pair { "28", "W" }, { "58", "kW" }, { "88", "MW" } }) {
        write("ComboBoxGA1", gain);
        calculator.Calculate();
        EXPECT_EQ(read("EditE1"), "1") << gain;
        EXPECT_EQ(read("LabelEIRP1"), unit) << gain;
    }
    write("ComboBoxGA1", "27");
    calculator.Calculate();
    EXPECT_EQ(read("EditE1"), "794,33");
}

TEST_F(Formulas, DiameterErrorsOfTheGainFormula)
{
    EXPECT_FP_ERROR(calculator.GetGAnt(0), FpErrorKind::DivisionByZero);
    EXPECT_FP_ERROR(calculator.GetGAnt(-0.6), FpErrorKind::InvalidOperation);
    EXPECT_FP_ERROR(calculator.GetFiAnt(0), FpErrorKind::DivisionByZero);
}

} // namespace
} // namespace kestrano::testing
