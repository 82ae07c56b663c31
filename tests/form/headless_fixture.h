#pragma once

#include "headless_form.h"

#include "field_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrano::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;

/// The window just after start-up under a decimal-comma locale.
class StartedWindow : public ::testing::Test {
protected:
    StartedWindow() { window.create(); }

    std::string read(const std::string& name) const
    {
        if (name.starts_with("StringGrid1["))
            return window.fields().cell(name[12] - '0', name[14] - '0');
        return window.fields().text(name);
    }

    Texts snapshot() const { return allFieldTexts(window.fields()); }

    /// The user types `text` one key at a time after selecting the whole field.
    void typeKeys(const std::string& control, const std::string& text)
    {
        for (std::size_t length = 1; length <= text.size(); ++length)
            window.userEdit(control, text.substr(0, length));
    }

    HeadlessForm window { ',' };
};

} // namespace kestrano::testing
