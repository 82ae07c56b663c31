#include "pass_fixture.h"
#include "row_name.h"

#include "fp_error_expect.h"

#include <algorithm>

namespace kestrano::testing {
namespace {

// Every field the pass writes, by the step that writes it.
const std::vector<std::pair<int, std::string>> kWrittenBy = {
    { 1, "StringGrid1[0,0]" },
    { 1, "StringGrid1[1,0]" },
    { 1, "StringGrid1[4,0]" },
    { 1, "StringGrid1[0,1]" },
    { 6, "StringGrid1[1,1]" },
    { 6, "StringGrid1[2,1]" },
    { 6, "StringGrid1[3,1]" },
    { 6, "StringGrid1[4,1]" },
    { 7, "LabelRestVal" },
    { 8, "EditLoss" },
    { 10, "EditRezerva" },
    { 11, "EditRxLevel" },
    { 12, "LabelRxLevVolt" },
    { 13, "EditE1" },
    { 13, "LabelEIRP1" },
    { 14, "EditE2" },
    { 14, "LabelEIRP2" },
    { 15, "ComboBoxDPar" },
    { 16, "ComboBoxDPar2" },
    { 17, "LabelFI1" },
    { 18, "LabelFI2" },
    { 19, "LabelIntenzity" },
    { 20, "EditIntenzity" },
    { 21, "LabelTowerDev" },
};

struct PassError {
    const char* name;
    Texts inputs;
    FpErrorKind kind;
    int failingStep;
    Texts writtenBeforeTheFault; ///< texts the failing pass did write
};

void PrintTo(const PassError& row, std::ostream* out)
{
    *out << row.name << ":";
    for (const auto& [field, text] : row.inputs)
        *out << " " << field << "=\"" << text << "\"";
    *out << " -> " << ::testing::PrintToString(row.kind) << " at step " << row.failingStep;
}

class PassStopsAtTheFault : public PassFixture, public ::testing::WithParamInterface<PassError> { };

constexpr const char* kOld = "#old";

TEST_P(PassStopsAtTheFault, KeepsEarlierWritesAndOldLaterTexts)
{
    const PassError& c = GetParam();
    for (const auto& [step, field] : kWrittenBy)
        write(field, kOld);
    for (const auto& [field, text] : c.inputs)
        write(field, text);
    const LinkState before = calculator.state();

    EXPECT_FP_ERROR(calculator.Calculate(), c.kind);

    for (const auto& [step, field] : kWrittenBy) {
        if (step < c.failingStep) {
            EXPECT_NE(read(field), kOld) << field << " (step " << step << ") should be written";
        }
        else {
            EXPECT_EQ(read(field), kOld) << field << " (step " << step << ") should keep its text";
        }
    }
    expectTexts(c.writtenBeforeTheFault);
    if (c.failingStep <= 2) {
        EXPECT_EQ(calculator.state().Freq, before.Freq) << "nothing is stored for the failing operation";
    }
}

const PassError kErrors[] = {
    { "FrequencyBeyondTheDoubleRange", { { "ComboBoxF", "1e303" } }, FpErrorKind::Overflow, 2, {} },
    { "TypedValueBeyondTheDoubleRange", { { "ComboBoxD", "1e400" } }, FpErrorKind::Overflow, 3, {} },
    { "EirpBeyondTheExtendedRange", { { "ComboBoxPTX", "50000" } }, FpErrorKind::Overflow, 13, {} },
    { "DishBeyondTheDoubleRange", { { "ComboBoxGA1", "7000" } }, FpErrorKind::Overflow, 15, {} },
    { "FieldStrengthUnderflowsToZero", { { "ComboBoxdBkm", "1000" }, { "ComboBoxD", "10000" } },
        FpErrorKind::DivisionByZero, 20, { { "LabelIntenzity", "0V/m" } } },
    { "InfiniteFrequency", { { "ComboBoxF", "1e5200" } }, FpErrorKind::InvalidOperation, 17,
        { { "EditLoss", "INF" }, { "EditRezerva", "-INF" }, { "ComboBoxDPar", "0" }, { "ComboBoxDPar2", "0" } } },
};
INSTANTIATE_TEST_SUITE_P(Errors, PassStopsAtTheFault, ::testing::ValuesIn(kErrors), RowName());

TEST_F(PassFixture, AFaultInTheZonesKeepsTheZonesAlreadyWritten)
{
    // At 1 Hz over 2e300 m the square of zone 1 (1.5e308 m^2) still fits a
    // double and that of zone 2 no longer does.
    write("ComboBoxF", "0");
    write("ComboBoxD", "2e300");
    write("ComboBoxFR", "1e300");
    for (int zone = 1; zone <= 4; ++zone)
        fields.setCell(zone, 1, kOld);
    EXPECT_THROW(calculator.Calculate(), FloatingPointError);
    EXPECT_NE(fields.cell(1, 1), kOld);
    EXPECT_EQ(fields.cell(2, 1), kOld);
    EXPECT_EQ(fields.cell(4, 1), kOld);
}

TEST_F(PassFixture, TheNextPassAfterAFaultIsUnaffected)
{
    const Texts initial = snapshot();
    write("ComboBoxF", "1e5200");
    EXPECT_THROW(calculator.Calculate(), FloatingPointError);
    write("ComboBoxF", "10500");
    calculator.Calculate();
    EXPECT_EQ(snapshot(), initial);
}

} // namespace
} // namespace kestrano::testing
