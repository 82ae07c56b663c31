#include "link_tables.h"
#include "pass_fixture.h"
#include "row_name.h"

namespace kestrano::testing {
namespace {

class PassWithChangedInputs : public PassFixture, public ::testing::WithParamInterface<ChangedInputs> { };

TEST_P(PassWithChangedInputs, WritesTheExpectedTexts)
{
    for (const auto& [field, text] : GetParam().inputs)
        write(field, text);
    calculator.Calculate();
    expectTexts(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PassWithChangedInputs, ::testing::ValuesIn(kChangedInputs), RowName());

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
