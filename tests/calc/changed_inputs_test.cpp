#include "fields_fixture.h"

namespace kestrano::testing {
namespace {

struct ChangedInputs {
    const char* name;
    Texts inputs;
    Texts expected;
};

class PassWithChangedInputs : public PassFixture, public ::testing::WithParamInterface<ChangedInputs> {};

TEST_P(PassWithChangedInputs, WritesTheExpectedTexts)
{
    for (const auto& [field, text] : GetParam().inputs)
        write(field, text);
    calculator.Calculate();
    expectTexts(GetParam().expected);
}

const Texts kMidPathRadii = {{"StringGrid1[1,1]", "5,976"},
                             {"StringGrid1[2,1]", "8,452"},
                             {"StringGrid1[3,1]", "10,35"},
                             {"StringGrid1[4,1]", "11,95"}};

Texts join(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const ChangedInputs kCases[] = {
    {"ObstacleBeyondThePath", {{"ComboBoxFR", "6000"}},
     join({{"ComboBoxFR", "2500"}, {"LabelRestVal", "2500m"}}, kMidPathRadii)},
    {"ObstacleAtStation2", {{"ComboBoxFR", "5000"}},
     join({{"ComboBoxFR", "2500"}, {"LabelRestVal", "2500m"}}, kMidPathRadii)},
    {"ObstacleAtStation1", {{"ComboBoxFR", "0"}},
     {{"ComboBoxFR", "0"},
      {"LabelRestVal", "5000m"},
      {"StringGrid1[1,1]", "0,000169"},
      {"StringGrid1[2,1]", "0,000239"},
      {"StringGrid1[3,1]", "0,0002928"},
      {"StringGrid1[4,1]", "0,0003381"}}},
    {"EirpJustBelow1W", {{"ComboBoxGA1", "27"}}, {{"EditE1", "794,33"}, {"LabelEIRP1", "mW"}}},
    {"EirpExactly1W", {{"ComboBoxGA1", "28"}}, {{"EditE1", "1"}, {"LabelEIRP1", "W"}}},
    {"EirpExactly1kW", {{"ComboBoxGA1", "58"}}, {{"EditE1", "1"}, {"LabelEIRP1", "kW"}}},
    {"EirpExactly1MW", {{"ComboBoxGA1", "88"}}, {{"EditE1", "1"}, {"LabelEIRP1", "MW"}}},
    {"EirpAboveTheTopUnit", {{"ComboBoxGA1", "118"}}, {{"EditE1", "1000"}, {"LabelEIRP1", "MW"}}},
    {"WeakTransmitter",
     {{"ComboBoxPTX", "-20"}, {"ComboBoxGA1", "0"}},
     {{"EditE1", "0,01"}, {"LabelEIRP1", "mW"}, {"EditE2", "50,119"}, {"LabelEIRP2", "mW"}}},
    {"SmallAntenna2",
     {{"ComboBoxGA2", "20"}},
     {{"EditE2", "158,49"},
      {"LabelEIRP2", "mW"},
      {"EditE1", "7,9433"},
      {"LabelEIRP1", "W"},
      {"ComboBoxDPar2", "12,85"},
      {"LabelFI2", "7,78°"},
      {"LabelTowerDev", "27,2cm"}}},
    {"Rain",
     {{"ComboBoxdBkm", "0,5"}},
     {{"EditLoss", "129,3"},
      {"EditRezerva", "16,66"},
      {"EditRxLevel", "-53,34"},
      {"LabelRxLevVolt", "53,64"},
      {"LabelIntenzity", "0,00232V/m"},
      {"EditIntenzity", "67,3"},
      {"ComboBoxdBkm", "0,5"}}},
    {"NegativeMastHeight", {{"ComboBoxTowerHeight", "-200"}}, {{"LabelTowerDev", "-3,84cm"}}},
    {"ZeroFrequency",
     {{"ComboBoxF", "0"}},
     {{"StringGrid1[1,1]", "4,899E5"},
      {"StringGrid1[2,1]", "6,928E5"},
      {"StringGrid1[3,1]", "8,485E5"},
      {"StringGrid1[4,1]", "9,798E5"},
      {"EditLoss", "-73,58"},
      {"ComboBoxDPar", "9,549E11"},
      {"ComboBoxDPar2", "9,549E11"},
      {"LabelFI1", "1,1°"},
      {"LabelFI2", "1,1°"}}},
    {"NegativeEntriesCountAsPositive",
     {{"ComboBoxF", "-10500"}, {"ComboBoxD", "-5000"}, {"ComboBoxFR", "-1000"}},
     {{"EditLoss", "126,8"}, {"LabelRestVal", "4000m"}, {"StringGrid1[1,1]", "4,781"}}},
    {"VeryLowGain2GivesNoDeviation",
     {{"ComboBoxGA2", "-400"}},
     {{"LabelFI2", "7,78E21°"}, {"LabelTowerDev", "0cm"}}},
    {"InfiniteMastHeightStillFormats", {{"ComboBoxTowerHeight", "1e5120"}}, {{"LabelTowerDev", "INF"
                                                                                                "cm"}}},
};
INSTANTIATE_TEST_SUITE_P(Inputs, PassWithChangedInputs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassFixture, RainIsReadAgainOnEveryPathLossCall)
{
    write("ComboBoxdBkm", "0,5");
    calculator.Calculate();
    EXPECT_EQ(calculator.state().dBkm, 0.5);
    // The formula on its own reads the field as it stands now.
    write("ComboBoxdBkm", "1");
    const double loss = calculator.GetUtlum();
    EXPECT_EQ(calculator.state().dBkm, 1.0);
    EXPECT_NEAR(loss, 126.844958 + 5.000000001, 5e-7);
}

} // namespace
} // namespace kestrano::testing
