#include "link_state_compare.h"
#include "pass_fixture.h"

namespace kestrano::testing {
namespace {

using InitialPass = PassFixture;

TEST_F(InitialPass, WritesEveryOutputFromTheDesignInputs)
{
    expectTexts({
        { "StringGrid1[0,0]", "Zóna" },
        { "StringGrid1[1,0]", "1" },
        { "StringGrid1[2,0]", "2" },
        { "StringGrid1[3,0]", "3" },
        { "StringGrid1[4,0]", "4" },
        { "StringGrid1[0,1]", "Poloměr" },
        { "StringGrid1[1,1]", "4,781" },
        { "StringGrid1[2,1]", "6,761" },
        { "StringGrid1[3,1]", "8,281" },
        { "StringGrid1[4,1]", "9,562" },
        { "LabelRestVal", "4000m" },
        { "EditLoss", "126,8" },
        { "EditRezerva", "19,16" },
        { "EditRxLevel", "-50,84" },
        { "LabelRxLevVolt", "56,14" },
        { "EditE1", "7,9433" },
        { "LabelEIRP1", "W" },
        { "EditE2", "7,9433" },
        { "LabelEIRP2", "W" },
        { "ComboBoxDPar", "90,95" },
        { "ComboBoxDPar2", "90,95" },
        { "LabelFI1", "1,1°" },
        { "LabelFI2", "1,1°" },
        { "LabelIntenzity", "0,00309V/m" },
        { "EditIntenzity", "69,8" },
        { "LabelTowerDev", "3,84cm" },
        { "ComboBoxFR", "1000" },
    });
}

TEST_F(InitialPass, StoresTheLinkState)
{
    const LinkState& s = calculator.state();
    EXPECT_EQ(s.Freq, 10500000001.0);
    EXPECT_EQ(s.Dist, 5000.000001);
    EXPECT_EQ(s.DistFR, 1000.000001);
    EXPECT_EQ(s.RestLen, 5000.000001 - 1000.000001);
    EXPECT_NEAR(s.FresnelR, 9.561829, 5e-7);
    EXPECT_EQ(s.PTx, 2);
    EXPECT_EQ(s.PRx, -70);
    EXPECT_EQ(s.GA1, 37);
    EXPECT_EQ(s.GA2, 37);
    EXPECT_EQ(s.dBkm, 0);
    EXPECT_NEAR(s.Intenzity, 0.0030873838, 5e-11);
}

TEST_F(InitialPass, ASecondPassChangesNothing)
{
    const Texts before = snapshot();
    const LinkState state = calculator.state();
    calculator.Calculate();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sameLinkState(state, calculator.state()));
}

TEST_F(InitialPass, WritesTheSeparatorItIsGiven)
{
    calculator.setDisplayDecimalChar('.');
    calculator.Calculate();
    expectTexts({ { "EditLoss", "126.8" }, { "StringGrid1[1,1]", "4.781" }, { "LabelIntenzity", "0.00309V/m" } });
}

} // namespace
} // namespace kestrano::testing
