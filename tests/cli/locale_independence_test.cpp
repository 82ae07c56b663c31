#include "cli.h"
#include "display_format.h"
#include "locale_separator.h"
#include "number_entry.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <sstream>

namespace kestrano {
namespace {

std::string runCli(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::run(args, out, err);
    return out.str() + err.str();
}

// Run with LC_ALL naming a decimal-comma locale (built by the test fixture).
// The window's toolkit switches the C library to the user's locale; number
// entry and the display format must not notice.
TEST(CommaLocale, ConversionsGiveTheSameTexts)
{
    const std::vector<std::string> args = { "--separator=.", "rain=0.5", "dish1=60", "ptx=1,5e1", "gain2=1e-3" };
    const std::string underC = runCli(args);
    const double pointValue = MyStrToFloat("12.5e-3");
    const std::string shown = FormatGeneral(1234.5L, 5, 1, '.');

    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the comma locale is not available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the C library does not use a decimal comma";

    EXPECT_EQ(MyStrToFloat("12.5e-3"), pointValue);
    EXPECT_EQ(MyStrToFloat("12,5e-3"), pointValue);
    EXPECT_EQ(FormatGeneral(1234.5L, 5, 1, '.'), shown);
    EXPECT_EQ(runCli(args), underC);
    std::setlocale(LC_ALL, "C");
}

TEST(CommaLocale, IsTheDefaultSeparator)
{
    EXPECT_EQ(userDecimalSeparator(), ',');
    EXPECT_NE(runCli({}).find("EditLoss\t126,8\n"), std::string::npos);
}

} // namespace
} // namespace kestrano
