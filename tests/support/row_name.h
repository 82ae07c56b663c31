#pragma once

// How the rows of a table test show in test names and in failures.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kestrano::testing {

/// Names each test of a table by its row's `name`:
///   INSTANTIATE_TEST_SUITE_P(Table, NumberEntry, ::testing::ValuesIn(kRows), RowName());
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

/// A row's text as GoogleTest quotes and escapes it, cut after 40 bytes so
/// that a megabyte of input prints as one line.
///   "12,5 " -> "\"12,5 \""
inline std::string shortText(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return ::testing::PrintToString(std::string(text));
    return ::testing::PrintToString(std::string(text.substr(0, kShown))) + "... (" + std::to_string(text.size())
        + " bytes)";
}

} // namespace kestrano::testing
