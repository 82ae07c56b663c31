#pragma once

#include "link_calculator.h"
#include "memory_form.h"

#include "field_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrano::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;

/// The window's fields in memory with the pass on top, as after start-up
/// under a decimal-comma locale.
class PassFixture : public ::testing::Test {
protected:
    PassFixture() { calculator.Calculate(); }

    /// A field by control name, or a grid cell written "StringGrid1[c,r]".
    std::string read(std::string_view name) const
    {
        if (name.starts_with("StringGrid1[")) {
            return fields.cell(name[12] - '0', name[14] - '0');
        }
        return fields.text(name);
    }

    void write(std::string_view name, std::string_view text)
    {
        if (name.starts_with("StringGrid1[")) {
            fields.setCell(name[12] - '0', name[14] - '0', text);
            return;
        }
        fields.setText(name, text);
    }

    /// Every text, grid included.
    Texts snapshot() const { return allFieldTexts(fields); }

    void expectTexts(const Texts& expected) const
    {
        for (const auto& [name, text] : expected)
            EXPECT_EQ(read(name), text) << name;
    }

    MemoryForm fields;
    LinkCalculator calculator { fields, ',' };
};

} // namespace kestrano::testing
