#include "cli.h"

#include "batch_runner.h"
#include "budget_table.h"
#include "command_line.h"
#include "error_text.h"
#include "field_report.h"
#include "form_design.h"
#include "fp_error.h"
#include "headless_form.h"
#include "input_file.h"
#include "io_error.h"
#include "locale_separator.h"
#include "processor_count.h"
#include "sweep_runner.h"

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

int status(ExitStatus s)
{
    return static_cast<int>(s);
}

int status(BatchOutcome outcome)
{
    switch (outcome) {
    case BatchOutcome::AllRowsRan:
        return status(ExitStatus::Ok);
    case BatchOutcome::SomeRowFailed:
        return status(ExitStatus::ActionFailed);
    case BatchOutcome::UnusableHeader:
        break;
    }
    return status(ExitStatus::BadCommandLine);
}

/// One link through its actions, printed as fields, JSON or a budget table.
int runSingle(const CommandLine& line, char separator, std::ostream& out, std::ostream& err)
{
    auto form = std::make_unique<HeadlessForm>(separator);
    std::vector<std::pair<std::string, std::string>> errors; // action, box text
    const bool errorsInOutput = line.json || line.budget;
    const auto attempt = [&](const std::string& source, auto&& step) {
        try {
            step();
        }
        catch (const FloatingPointError& error) {
            errors.emplace_back(source, errorBoxText(error.what()));
            if (!errorsInOutput)
                err << "error: " << errors.back().second << '\n';
        }
    };

    attempt("(creation)", [&] { form->create(); });
    for (std::size_t i = 0; i < line.actions.size(); ++i)
        attempt(line.sources[i], [&] { apply(*form, line.actions[i]); });

    if (line.budget)
        writeBudget(out, form->fields(), errors);
    else if (line.json)
        writeJson(out, allFieldTexts(form->fields()), errors);
    else
        writeText(out, allFieldTexts(form->fields()));
    return status(errors.empty() ? ExitStatus::Ok : ExitStatus::ActionFailed);
}

BatchOptions batchOptions(const CommandLine& line, char separator, const Environment& environment)
{
    BatchOptions options;
    options.format = line.jsonLines ? RowFormat::JsonLines : RowFormat::Csv;
    options.decimalSeparator = separator;
    options.jobs = line.jobs.value_or(processorCount());
    options.strict = line.strict;
    options.progress = environment.errorIsTerminal;
    return options;
}

int runBatchFile(
    const std::string& file, BatchOptions options, const Environment& environment, std::ostream& out, std::ostream& err)
{
    if (file == "-") {
        if (environment.standardInput == nullptr) {
            err << "kestrano-calc: no standard input to read\n";
            return status(ExitStatus::BadCommandLine);
        }
        options.inputBytes = environment.standardInputBytes;
        return status(runBatch(*environment.standardInput, options, out, err));
    }
    InputFile input(file);
    std::istream in(&input);
    options.inputBytes = input.regularFileSize();
    return status(runBatch(in, options, out, err));
}

int runSweepLine(const CommandLine& line, const BatchOptions& options, std::ostream& out, std::ostream& err)
{
    std::array<std::string, kInputCount> fixed;
    for (const Action& action : line.actions) {
        const auto& edit = std::get<EditAction>(action);
        fixed[design::inputIndex(*design::findInput(edit.control))] = edit.text;
    }
    return status(runSweep(line.sweeps, fixed, options, out, err));
}

int runModes(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& environment)
{
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.commandLine) {
        err << "kestrano-calc: " << parsed.problem << "\nTry 'kestrano-calc --help'.\n";
        return status(ExitStatus::BadCommandLine);
    }
    const CommandLine& line = *parsed.commandLine;
    if (line.help) {
        out << usageText();
        return status(ExitStatus::Ok);
    }
    const char separator = line.separator.value_or(userDecimalSeparator());
    if (line.batchFile)
        return runBatchFile(*line.batchFile, batchOptions(line, separator, environment), environment, out, err);
    if (!line.sweeps.empty())
        return runSweepLine(line, batchOptions(line, separator, environment), out, err);
    return runSingle(line, separator, out, err);
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return run(args, out, err, Environment {});
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& environment)
{
    try {
        // A write that fails stops the run at once, however many rows are left.
        out.exceptions(out.exceptions() | std::ios::badbit);
        const int result = runModes(args, out, err, environment);
        out.flush();
        return result;
    }
    catch (const IoError& error) {
        err << "kestrano-calc: " << error.what() << '\n';
    }
    catch (const std::ios_base::failure&) {
        err << "kestrano-calc: cannot write the output\n";
    }
    return status(ExitStatus::ReadOrWriteFailed);
}

} // namespace kestrano::cli
