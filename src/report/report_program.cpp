#include "report_program.h"

#include "locale_separator.h"
#include "page_builder.h"
#include "page_fonts.h"
#include "report_command_line.h"
#include "report_document.h"
#include "report_links.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace kestrano::report {

namespace {

constexpr int kOk = 0, kLinkFailed = 1, kCannotRun = 2;

/// Writes the whole file or says why not; a partial file is removed.
bool writeFile(const std::string& name, const std::string& bytes, std::ostream& err)
{
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) {
        err << "kestrano-report: cannot write " << name << ": " << std::strerror(errno) << '\n';
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int savedErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    err << "kestrano-report: cannot write " << name << ": " << std::strerror(written ? errno : savedErrno) << '\n';
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    return false;
}

} // namespace

int runReport(
    const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const ReportEnvironment& environment)
{
    const ReportParse parsed = parseReportCommandLine(args, environment.sourceDateEpoch);
    if (!parsed.commandLine) {
        err << "kestrano-report: " << parsed.problem << "\nTry 'kestrano-report --help'.\n";
        return kCannotRun;
    }
    const ReportCommandLine& line = *parsed.commandLine;
    if (line.help) {
        out << reportUsageText();
        return kOk;
    }
    if (!reportFontInstalled())
        err << "kestrano-report: the font Liberation Sans is not installed; another font stands in for it\n";

    std::ifstream file;
    std::istream* batch = nullptr;
    if (line.links.batchFile) {
        if (*line.links.batchFile == "-")
            batch = environment.standardInput;
        else {
            std::error_code ignored;
            if (!std::filesystem::is_directory(*line.links.batchFile, ignored))
                file.open(*line.links.batchFile, std::ios::binary);
            batch = file.is_open() ? &file : nullptr;
        }
        if (batch == nullptr) {
            err << "kestrano-report: cannot read " << *line.links.batchFile << '\n';
            return kCannotRun;
        }
    }

    const char separator = line.links.separator.value_or(userDecimalSeparator());
    ReportDocument document(line.kind, line.language, line.date, separator);
    std::string problem;
    const LinksRead read = readLinks(line.links, batch, separator, [&](const ReportLink& link) {
        if (line.kind == OutputKind::Svg && document.pages() == 1) {
            problem = "an SVG holds one link: write a .pdf for more";
            return false;
        }
        document.addPage(buildPage(link, line.language));
        return true;
    });
    if (problem.empty())
        problem = read.problem;
    if (problem.empty() && read.links == 0)
        problem = "no link to report: the batch has no rows";
    if (!problem.empty()) {
        err << "kestrano-report: " << problem << '\n';
        return kCannotRun;
    }
    if (!writeFile(line.outputFile, document.finish(), err))
        return kCannotRun;
    return read.failed == 0 ? kOk : kLinkFailed;
}

} // namespace kestrano::report
