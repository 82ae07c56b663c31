#include "command_line.h"

#include "form_design.h"

namespace kestrano::cli {

namespace {

constexpr std::string_view kSeparatorOption = "--separator=";

ParseResult problem(std::string text)
{
    return ParseResult { std::nullopt, std::move(text) };
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    for (const std::string& arg : args) {
        const std::string_view view(arg);
        if (view == "--json") {
            line.json = true;
        }
        else if (view == "--help" || view == "-h") {
            line.help = true;
        }
        else if (view.starts_with(kSeparatorOption)) {
            const std::string_view value = view.substr(kSeparatorOption.size());
            if (value.size() != 1)
                return problem("--separator takes exactly one character");
            line.separator = value[0];
        }
        else if (view.starts_with("-")) {
            return problem("unknown option " + arg);
        }
        else if (view == "dblclick") {
            line.actions.emplace_back(DoubleClickAction {});
            line.sources.push_back(arg);
        }
        else {
            const auto equals = view.find('=');
            if (equals == std::string_view::npos)
                return problem("not an action: " + arg + " (expected FIELD=TEXT or dblclick)");
            const design::InputField* field = design::findInput(view.substr(0, equals));
            if (field == nullptr)
                return problem("unknown field " + std::string(view.substr(0, equals)));
            line.actions.emplace_back(EditAction { field->name, std::string(view.substr(equals + 1)) });
            line.sources.push_back(arg);
        }
    }
    return ParseResult { std::move(line), {} };
}

std::string usageText()
{
    std::string text = "Usage: kestrano-calc [--separator=C] [--json] [ACTION ...]\n"
                       "\n"
                       "Computes a point-to-point radio link budget exactly as the Kestrano Ombrix\n"
                       "window does. It starts from the window's initial inputs, applies each ACTION\n"
                       "in order as if typed by a person, and prints every field afterwards.\n"
                       "\n"
                       "Actions:\n"
                       "  FIELD=TEXT    make TEXT the whole text of an input field (TEXT may be empty;\n"
                       "                a decimal comma or point is accepted)\n"
                       "  dblclick      double click the obstacle field: put the obstacle at mid-path\n"
                       "\n"
                       "Input fields (control name, short alias, quantity and unit):\n";
    for (const design::InputField& field : design::inputFields()) {
        std::string row = "  " + std::string(field.name);
        row.resize(24, ' ');
        row += std::string(field.alias);
        row.resize(35, ' ');
        text += row + std::string(field.quantity) + ", " + std::string(field.unit) + "\n";
    }
    text += "  (a dish diameter first sets the gain of its antenna; a path length moves\n"
            "   the obstacle to mid-path)\n"
            "\n"
            "Options:\n"
            "  --separator=C decimal separator of the results (default: the locale's)\n"
            "  --json        print the fields and the errors as one JSON object\n"
            "  --help        show this text\n"
            "\n"
            "Output: one line per field, NAME<TAB>TEXT, then the Fresnel-zone grid as\n"
            "StringGrid1[column,row]. An action that fails prints \"error: <message>\" on\n"
            "standard error and the next action runs. Exit status: 0 all actions ran,\n"
            "1 an action failed, 2 the command line is malformed.\n"
            "\n"
            "Examples:\n"
            "  kestrano-calc --separator=, freq=5800 dist=12000\n"
            "  kestrano-calc --json ComboBoxDPar=120 rain=0,5 dblclick\n";
    return text;
}

} // namespace kestrano::cli
