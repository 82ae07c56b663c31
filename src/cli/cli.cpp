#include "cli.h"

#include "command_line.h"
#include "error_text.h"
#include "field_report.h"
#include "fp_error.h"
#include "headless_form.h"
#include "locale_separator.h"

#include <memory>

namespace kestrano::cli {

namespace {

/// Applies one action to the form; the handler's errors propagate.
void apply(HeadlessForm& form, const Action& action)
{
    if (const auto* edit = std::get_if<EditAction>(&action))
        form.userEdit(edit->control, edit->text);
    else
        form.userDoubleClick();
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.commandLine) {
        err << "kestrano-calc: " << parsed.problem << "\n\n" << usageText();
        return static_cast<int>(ExitStatus::BadCommandLine);
    }
    const CommandLine& line = *parsed.commandLine;
    if (line.help) {
        out << usageText();
        return static_cast<int>(ExitStatus::Ok);
    }

    auto form = std::make_unique<HeadlessForm>(line.separator.value_or(userDecimalSeparator()));
    std::vector<std::pair<std::string, std::string>> errors; // action, box text
    const auto attempt = [&](const std::string& source, auto&& step) {
        try {
            step();
        }
        catch (const FloatingPointError& error) {
            errors.emplace_back(source, errorBoxText(error.what()));
            if (!line.json)
                err << "error: " << errors.back().second << '\n';
        }
    };

    attempt("(creation)", [&] { form->create(); });
    for (std::size_t i = 0; i < line.actions.size(); ++i)
        attempt(line.sources[i], [&] { apply(*form, line.actions[i]); });

    const std::vector<FieldText> fields = allFieldTexts(form->fields());
    if (line.json)
        writeJson(out, fields, errors);
    else
        writeText(out, fields);
    return static_cast<int>(errors.empty() ? ExitStatus::Ok : ExitStatus::ActionFailed);
}

} // namespace kestrano::cli
