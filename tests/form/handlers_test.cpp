#include "headless_fixture.h"
#include "link_tables.h"
#include "row_name.h"

namespace kestrano::testing {
namespace {

class HandlerAction : public StartedWindow, public ::testing::WithParamInterface<UserAction> { };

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

INSTANTIATE_TEST_SUITE_P(Actions, HandlerAction, ::testing::ValuesIn(kUserActions), RowName());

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
