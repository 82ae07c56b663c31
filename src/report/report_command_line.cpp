#include "report_command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace kestrano::report {

namespace {

ReportParse problem(std::string text)
{
    return ReportParse { std::nullopt, std::move(text) };
}

/// One of the report's own options with its value, matched at args[i].
struct OwnOption {
    std::string_view name;
    std::string_view shortName;
    std::optional<std::string> value;
    bool matched = false;
};

OwnOption takeOwnOption(const std::vector<std::string>& args, std::size_t& i)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kOwn
        = { { { "--output", "-o" }, { "--lang", "" }, { "--date", "" } } };
    const std::string_view arg = args[i];
    for (const auto& [name, shortName] : kOwn) {
        OwnOption option { name, shortName, std::nullopt, false };
        if (arg == name || (!shortName.empty() && arg == shortName)) {
            option.matched = true;
            if (i + 1 < args.size())
                option.value = args[++i];
            return option;
        }
        if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
            option.matched = true;
            option.value = std::string(arg.substr(name.size() + 1));
            return option;
        }
    }
    return {};
}

bool endsWithNoCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size()
        && std::equal(ending.rbegin(), ending.rend(), text.rbegin(),
            [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

/// The arguments kestrano-calc would read, or the first one that chooses its output.
std::string refusedOption(const cli::CommandLine& links)
{
    if (links.json)
        return "--json";
    if (links.jsonLines)
        return "--jsonl";
    if (links.budget)
        return "--budget";
    if (links.jobs)
        return "--jobs";
    return {};
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ReportDate> dateNamed(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = wholeNumber(std::string_view(text).substr(0, 4));
    const auto month = wholeNumber(std::string_view(text).substr(5, 2));
    const auto day = wholeNumber(std::string_view(text).substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date { std::chrono::year(*year), std::chrono::month(unsigned(*month)),
        std::chrono::day(unsigned(*day)) };
    if (!date.ok())
        return std::nullopt;
    return ReportDate { *year, *month, *day, 0, 0, 0 };
}

std::optional<ReportDate> dateOfEpoch(const std::string& seconds)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // Years 1970 to 9999, so that the date has four digits.
    if (seconds.empty() || error != std::errc() || end != seconds.data() + seconds.size() || value < 0
        || value > 253402300799LL)
        return std::nullopt;
    const std::chrono::sys_seconds moment { std::chrono::seconds(value) };
    const auto days = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date { days };
    const std::chrono::hh_mm_ss time { moment - days };
    return ReportDate { int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
        int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()) };
}

ReportParse parseReportCommandLine(const std::vector<std::string>& args, const char* sourceDateEpoch)
{
    ReportCommandLine line;
    std::vector<std::string> linkArgs;
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OwnOption option = takeOwnOption(args, i);
        if (!option.matched) {
            if (args[i] == "--help" || args[i] == "-h")
                line.help = true;
            else
                linkArgs.push_back(args[i]);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), option.name) != seen.end())
            return problem(std::string(option.name) + " can be given once");
        seen.push_back(option.name);
        const std::string value = option.value.value_or("");
        if (option.name == "--output") {
            if (value.empty())
                return problem("-o needs a file name ending in .pdf or .svg");
            if (endsWithNoCase(value, ".pdf"))
                line.kind = OutputKind::Pdf;
            else if (endsWithNoCase(value, ".svg"))
                line.kind = OutputKind::Svg;
            else
                return problem("-o " + value + ": the file name ends neither in .pdf nor in .svg");
            line.outputFile = value;
        }
        else if (option.name == "--lang") {
            const auto language = languageNamed(value);
            if (!language)
                return problem("--lang takes en (English) or cs (Czech)");
            line.language = *language;
        }
        else {
            line.date = dateNamed(value);
            if (!line.date)
                return problem("--date takes a day as YYYY-MM-DD, such as --date=2026-12-17");
        }
    }
    if (line.help)
        return ReportParse { std::move(line), {} };

    cli::ParseResult links = cli::parseCommandLine(linkArgs);
    if (!links.commandLine)
        return problem(links.problem);
    line.links = std::move(*links.commandLine);
    if (const std::string refused = refusedOption(line.links); !refused.empty())
        return problem(refused + " chooses kestrano-calc's output; kestrano-report writes a PDF or SVG file");
    if (line.outputFile.empty())
        return problem("-o FILE is needed: a .pdf (one page per link) or a .svg (one link)");
    if (!line.date && sourceDateEpoch != nullptr) {
        line.date = dateOfEpoch(sourceDateEpoch);
        if (!line.date)
            return problem("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970");
    }
    return ReportParse { std::move(line), {} };
}

} // namespace kestrano::report
