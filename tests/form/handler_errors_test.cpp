#include "fp_error_expect.h"
#include "headless_fixture.h"
#include "link_state_compare.h"
#include "row_name.h"

namespace kestrano::testing {
namespace {

struct DishError {
    const char* name;
    const char* text;
    FpErrorKind kind;
};

void PrintTo(const DishError& row, std::ostream* out)
{
    *out << row.name << ": \"" << row.text << "\" -> " << ::testing::PrintToString(row.kind);
}

class DishDiameterError : public StartedWindow, public ::testing::WithParamInterface<DishError> { };

TEST_P(DishDiameterError, StopsBeforeThePassAndChangesNothingElse)
{
    for (const char* dish : { "ComboBoxDPar", "ComboBoxDPar2" }) {
        Texts expected = snapshot();
        for (auto& [name, text] : expected)
            if (name == dish)
                text = GetParam().text;
        const LinkState before = window.state();

        EXPECT_FP_ERROR(window.userEdit(dish, GetParam().text), GetParam().kind) << dish;
        EXPECT_EQ(snapshot(), expected) << dish;
        EXPECT_TRUE(sameLinkState(before, window.state())) << dish;

        // The next edit is handled normally.
        window.userEdit(dish, "60");
        EXPECT_EQ(read(dish), "60,09");
        window.userEdit(dish, "90,95");
    }
}

const DishError kDishErrors[] = {
    { "Empty", "", FpErrorKind::DivisionByZero },
    { "SpacesOnly", "   ", FpErrorKind::DivisionByZero },
    { "Zero", "0", FpErrorKind::DivisionByZero },
    { "ZeroWithComma", "0,0", FpErrorKind::DivisionByZero },
    { "Letters", "abc", FpErrorKind::DivisionByZero },
    { "Negative", "-60", FpErrorKind::InvalidOperation },
    { "BeyondTheDoubleRange", "1e400", FpErrorKind::Overflow },
};
INSTANTIATE_TEST_SUITE_P(Texts, DishDiameterError, ::testing::ValuesIn(kDishErrors), RowName());

TEST_F(StartedWindow, AFailedFirstPassOfAPathEditDoesNotMoveTheObstacle)
{
    EXPECT_THROW(window.userEdit("ComboBoxD", "1e400"), FloatingPointError);
    EXPECT_EQ(read("ComboBoxFR"), "1000");
    EXPECT_EQ(window.state().DistFR, 1000.000001);
}

TEST_F(StartedWindow, AFailedMidPathPassKeepsTheMidPathObstacle)
{
    // At 1 Hz the obstacle at 1000 m passes, but the zones of an obstacle at
    // mid-path of 1e308 m overflow.
    window.userEdit("ComboBoxF", "0");
    EXPECT_THROW(window.userEdit("ComboBoxD", "1e308"), FloatingPointError);
    EXPECT_EQ(read("ComboBoxFR"), "5E307");
    EXPECT_EQ(window.state().DistFR, 5e307);
}

TEST_F(StartedWindow, AnErrorLeavesNoTraceInTheNextPass)
{
    const Texts initial = snapshot();
    EXPECT_THROW(window.userEdit("ComboBoxF", "1e5200"), FloatingPointError);
    window.userEdit("ComboBoxF", "10500");
    EXPECT_THROW(window.userEdit("ComboBoxDPar", "0"), FloatingPointError);
    window.userEdit("ComboBoxDPar", "90,95");
    EXPECT_EQ(snapshot(), initial);
}

} // namespace
} // namespace kestrano::testing
