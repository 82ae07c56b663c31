#include "batch_fixture.h"

#include <gtest/gtest.h>

#include <streambuf>

namespace kestrano::cli::testing {
namespace {

/// Takes `room` bytes, then fails every write as a full disk would.
class FullBuffer : public std::streambuf {
public:
    explicit FullBuffer(std::size_t room)
        : m_room(room)
    {
    }

protected:
    int_type overflow(int_type c) override
    {
        if (m_room == 0)
            return traits_type::eof();
        --m_room;
        return traits_type::not_eof(c);
    }

private:
    std::size_t m_room;
};

struct ModeCase {
    const char* name;
    std::vector<std::string> args;
};

const ModeCase kModes[] = {
    { "Single", { "freq=5800" } },
    { "Json", { "--json", "freq=5800" } },
    { "Budget", { "--budget" } },
    { "Batch", { "--batch", "-", "--jobs", "3", "--quiet" } },
    { "Sweep", { "--sweep", "dist=1000:90000:1000", "--jobs", "3" } },
    { "Help", { "--help" } },
};

class FailedWrite : public ::testing::TestWithParam<ModeCase> { };

TEST_P(FailedWrite, EndsTheRunWithStatus3AndOneLine)
{
    FullBuffer full(100);
    std::ostream out(&full);
    std::ostringstream err;
    std::istringstream in("id;freq\n1;5800\n2;6000\n");
    Environment environment;
    environment.standardInput = &in;
    EXPECT_EQ(run(GetParam().args, out, err, environment), 3);
    EXPECT_EQ(err.str(), "kestrano-calc: cannot write the output\n");
}
INSTANTIATE_TEST_SUITE_P(
    EveryMode, FailedWrite, ::testing::ValuesIn(kModes), [](const auto& info) { return std::string(info.param.name); });

TEST(FailedBatchWrite, StopsLongBeforeTheEndOfTheInput)
{
    std::string input = "id;freq;dist\n";
    for (int row = 0; row < 100000; ++row)
        input += std::to_string(row) + ";18000;" + std::to_string(1000 + row) + "\n";
    std::istringstream in(input);
    FullBuffer full(10000);
    std::ostream out(&full);
    std::ostringstream err;
    Environment environment;
    environment.standardInput = &in;
    EXPECT_EQ(run({ "--batch", "-", "--jobs", "4" }, out, err, environment), 3);
    EXPECT_LT(static_cast<std::size_t>(in.tellg()), input.size() / 4) << "rows kept being read after the output failed";
}

} // namespace
} // namespace kestrano::cli::testing
