#include "headless_fixture.h"

namespace kestrano::testing {
namespace {

enum class How { Pick, Type, DoubleClick };

struct UserAction {
    const char* name;
    How how;
    const char* control;
    const char* text;
    Texts expected;
};

class HandlerAction : public StartedWindow, public ::testing::WithParamInterface<UserAction> {};

TEST_P(HandlerAction, LeavesTheExpectedTexts)
{
    const UserAction& a = GetParam();
    switch (a.how) {
    case How::Pick:
        window.userEdit(a.control, a.text);
        break;
    case How::Type:
        typeKeys(a.control, a.text);
        break;
    case How::DoubleClick:
        window.userDoubleClick();
        break;
    }
    for (const auto& [name, text] : a.expected)
        EXPECT_EQ(read(name), text) << name;
}

const UserAction kActions[] = {
    {"PickDish1",
     How::Pick,
     "ComboBoxDPar",
     "60",
     {{"ComboBoxGA1", "33,4"},
      {"ComboBoxDPar", "60,09"},
      {"LabelFI1", "1,66°"},
      {"EditE1", "3,4674"},
      {"LabelEIRP1", "W"},
      {"EditRezerva", "15,56"},
      {"EditRxLevel", "-54,44"},
      {"ComboBoxGA2", "37"},
      {"ComboBoxDPar2", "90,95"},
      {"ComboBoxFR", "1000"}}},
    {"PickDish2",
     How::Pick,
     "ComboBoxDPar2",
     "120",
     {{"ComboBoxGA2", "39,4"},
      {"ComboBoxDPar2", "119,9"},
      {"LabelFI2", "0,834°"},
      {"EditE2", "13,804"},
      {"LabelEIRP2", "W"},
      {"LabelTowerDev", "2,91cm"},
      {"EditRezerva", "21,56"},
      {"ComboBoxGA1", "37"},
      {"ComboBoxDPar", "90,95"},
      {"ComboBoxFR", "1000"}}},
    {"TypedDiameterDoesNotStay", How::Pick, "ComboBoxDPar", "6", {{"ComboBoxGA1", "13,4"}, {"ComboBoxDPar", "6,009"}}},
    {"PickLongPath",
     How::Pick,
     "ComboBoxD",
     "10000",
     {{"ComboBoxFR", "5000"},
      {"LabelRestVal", "5000m"},
      {"StringGrid1[1,1]", "8,452"},
      {"StringGrid1[2,1]", "11,95"},
      {"StringGrid1[3,1]", "14,64"},
      {"StringGrid1[4,1]", "16,9"},
      {"EditLoss", "132,9"}}},
    {"PickShortPath", How::Pick, "ComboBoxD", "3000", {{"ComboBoxFR", "1500"}, {"LabelRestVal", "1500m"}}},
    {"TypePathLength", How::Type, "ComboBoxD", "12345", {{"ComboBoxFR", "6173"}, {"LabelRestVal", "6172m"}}},
    {"SamePathLengthStillMovesTheObstacle", How::Pick, "ComboBoxD", "05000",
     {{"ComboBoxFR", "2500"}, {"LabelRestVal", "2500m"}}},
    {"DoubleClickObstacle",
     How::DoubleClick,
     "ComboBoxFR",
     "",
     {{"ComboBoxFR", "2500"},
      {"LabelRestVal", "2500m"},
      {"StringGrid1[1,1]", "5,976"},
      {"StringGrid1[2,1]", "8,452"},
      {"StringGrid1[3,1]", "10,35"},
      {"StringGrid1[4,1]", "11,95"}}},
    {"PickFrequency",
     How::Pick,
     "ComboBoxF",
     "5800",
     {{"ComboBoxGA1", "37"}, {"ComboBoxGA2", "37"}, {"ComboBoxDPar", "164,6"}, {"ComboBoxDPar2", "164,6"}}},
    {"TypeObstacle", How::Type, "ComboBoxFR", "1500", {{"ComboBoxFR", "1500"}, {"LabelRestVal", "3500m"}}},
    {"PickRainWithComma", How::Pick, "ComboBoxdBkm", "0,1", {{"ComboBoxdBkm", "0,1"}, {"EditLoss", "127,3"}}},
};
INSTANTIATE_TEST_SUITE_P(Actions, HandlerAction, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartedWindow, DishEditsTouchOnlyTheirOwnAntenna)
{
    window.userEdit("ComboBoxDPar2", "30");
    EXPECT_EQ(read("ComboBoxGA1"), "37");
    EXPECT_EQ(read("ComboBoxDPar"), "90,95");
    EXPECT_EQ(read("ComboBoxFR"), "1000");
    window.userEdit("ComboBoxDPar", "30");
    EXPECT_EQ(read("ComboBoxGA2"), read("ComboBoxGA1"));
    EXPECT_EQ(read("ComboBoxFR"), "1000");
}

TEST_F(StartedWindow, DishGainUsesThePreviousPassFrequency)
{
    // The frequency text changes without an event; the gain still uses the
    // frequency of the last pass.
    window.fields().setText("ComboBoxF", "5800");
    window.userEdit("ComboBoxDPar", "60");
    EXPECT_EQ(read("ComboBoxGA1"), "33,4");
}

TEST_F(StartedWindow, PathEditMovesTheObstacleFromTheNewLength)
{
    window.userEdit("ComboBoxFR", "200");
    window.userEdit("ComboBoxD", "12345");
    EXPECT_EQ(window.state().DistFR, 6173.000001);
    EXPECT_EQ(read("ComboBoxFR"), "6173");
}

} // namespace
} // namespace kestrano::testing
