#include "command_line.h"

#include "form_design.h"
#include "sweep_runner.h"

#include <charconv>

namespace kestrano::cli {

namespace {

constexpr std::string_view kSeparatorRule = "it takes one printable ASCII character other than a digit, "
                                            "'+', '-', 'E', 'e' or a blank, such as --separator=, or --separator=.";
constexpr unsigned kMaxJobs = 1024;

ParseResult problem(std::string text)
{
    return ParseResult { std::nullopt, std::move(text) };
}

/// Whether a character can stand between the whole and the fractional digits
/// without being read as part of a number.
bool canSeparateDecimals(char c)
{
    const bool printable = c > ' ' && c < 0x7F;
    const bool numeric = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e';
    return printable && !numeric;
}

/// The value of "--name=VALUE" or "--name VALUE" (the next argument), if `arg` is that option.
struct OptionValue {
    bool matched = false;
    std::optional<std::string> value;
};

OptionValue optionValue(std::string_view name, const std::vector<std::string>& args, std::size_t& i)
{
    const std::string_view arg = args[i];
    if (arg == name)
        return { true, i + 1 < args.size() ? std::optional<std::string>(args[++i]) : std::nullopt };
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=')
        return { true, std::string(arg.substr(name.size() + 1)) };
    return {};
}

/// What is wrong with the combination of options, or "".
std::string conflicts(const CommandLine& line)
{
    const bool batch = line.batchFile.has_value();
    const bool sweep = !line.sweeps.empty();
    if (batch && sweep)
        return "--batch and --sweep cannot be used together";
    if (line.budget && (batch || sweep || line.json))
        return "--budget shows one link: it cannot be used with --batch, --sweep or --json";
    if (line.json && (batch || sweep))
        return "--json writes one link: use --jsonl with --batch or --sweep";
    if (!batch && !sweep && (line.jsonLines || line.jobs))
        return std::string(line.jsonLines ? "--jsonl" : "--jobs") + " needs --batch or --sweep";
    if (line.strict && !batch)
        return "--strict needs --batch";
    if (batch && !line.actions.empty())
        return "--batch takes the links from the file: " + line.sources.front() + " cannot be used with it";
    if (line.sweeps.size() > 2)
        return "at most two --sweep can be nested";
    if (sweep && sweepRows(line.sweeps) > kMaxSweepRows)
        return "the sweeps make " + std::to_string(sweepRows(line.sweeps)) + " rows, more than "
            + std::to_string(kMaxSweepRows);
    if (sweep) {
        std::vector<bool> given(design::inputFields().size());
        for (std::size_t i = 0; i < line.actions.size(); ++i) {
            const auto* edit = std::get_if<EditAction>(&line.actions[i]);
            if (edit == nullptr)
                return "dblclick cannot be used with --sweep: a swept link puts the obstacle at mid-path "
                       "unless obstacle=TEXT is given";
            const std::size_t input = design::inputIndex(*design::findInput(edit->control));
            if (given[input])
                return std::string(edit->control) + " is given twice";
            given[input] = true;
        }
        for (const Sweep& s : line.sweeps) {
            if (given[s.input])
                return std::string(design::inputFields()[s.input].name) + " is both swept and given";
            given[s.input] = true;
        }
    }
    return {};
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string_view view(arg);
        if (view == "--json") {
            line.json = true;
        }
        else if (view == "--jsonl") {
            line.jsonLines = true;
        }
        else if (view == "--budget") {
            line.budget = true;
        }
        else if (view == "--strict") {
            line.strict = true;
        }
        else if (view == "--help" || view == "-h") {
            line.help = true;
        }
        else if (view == "--separator" || view.starts_with("--separator=")) {
            if (view == "--separator" || view == "--separator=")
                return problem("--separator needs a value: " + std::string(kSeparatorRule));
            const std::string_view value = view.substr(view.find('=') + 1);
            if (value.size() != 1 || !canSeparateDecimals(value[0]))
                return problem(arg + ": " + std::string(kSeparatorRule));
            line.separator = value[0];
        }
        else if (const OptionValue batch = optionValue("--batch", args, i); batch.matched) {
            if (!batch.value || batch.value->empty())
                return problem("--batch needs a file name, or - for standard input");
            if (line.batchFile)
                return problem("--batch can be given once");
            line.batchFile = *batch.value;
        }
        else if (const OptionValue sweep = optionValue("--sweep", args, i); sweep.matched) {
            if (!sweep.value)
                return problem("--sweep needs FIELD=START:STOP:STEP, such as --sweep dist=1000:20000:1000");
            SweepParse parsed = parseSweep(*sweep.value);
            if (!parsed.sweep)
                return problem(parsed.problem);
            line.sweeps.push_back(*parsed.sweep);
        }
        else if (const OptionValue jobs = optionValue("--jobs", args, i); jobs.matched) {
            unsigned count = 0;
            const std::string text = jobs.value.value_or("");
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1
                || count > kMaxJobs)
                return problem("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs));
            line.jobs = count;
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
            if (equals == 0)
                return problem("the field name is missing in '" + arg + "' (expected FIELD=TEXT, such as freq=5800)");
            const design::InputField* field = design::findInput(view.substr(0, equals));
            if (field == nullptr)
                return problem("unknown field " + std::string(view.substr(0, equals)));
            line.actions.emplace_back(EditAction { field->name, std::string(view.substr(equals + 1)) });
            line.sources.push_back(arg);
        }
    }
    if (const std::string conflict = conflicts(line); !conflict.empty())
        return problem(conflict);
    return ParseResult { std::move(line), {} };
}

} // namespace kestrano::cli
