#include "form_actions.h"

#include "control_names.h"
#include "form_design.h"

namespace kestrano::fuzz {

FormScript readFormScript(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    FormScript script;
    if (!input.empty() && input.front() == '.') {
        script.separator = '.';
        input.remove_prefix(1);
    }
    const auto inputs = design::inputFields();
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty())
            continue;
        const auto pick = static_cast<unsigned char>(line.front()) % (inputs.size() + 1);
        if (pick == inputs.size())
            script.actions.push_back({ FormAction::Kind::DoubleClick, controls::ComboBoxFR, {} });
        else
            script.actions.push_back({ FormAction::Kind::Edit, inputs[pick].name, line.substr(1) });
    }
    return script;
}

} // namespace kestrano::fuzz
