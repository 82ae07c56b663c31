#include "batch_runner.h"

#include "batch_columns.h"
#include "csv_reader.h"
#include "finished_rows.h"
#include "link_plan.h"
#include "ordered_workers.h"

namespace kestrano::cli {

BatchOutcome runBatch(std::istream& in, const BatchOptions& options, std::ostream& out, std::ostream& err)
{
    CsvReader reader(in);
    CsvRecord header;
    const bool hasHeader = reader.readHeader(header);
    const HeaderMapping mapping = mapHeader(header.cells, options.strict);
    if (!mapping.columns) {
        err << "kestrano-calc: line " << header.firstLine << ": " << mapping.problem << '\n';
        return BatchOutcome::UnusableHeader;
    }
    const BatchColumns& columns = *mapping.columns;
    const bool planning = options.plan || columns.hasPlanColumn();
    const RowWriter writer { options.format, reader.delimiter(), columns.passedThroughNames,
        planning ? design::kLinkColumns | design::kPlanColumns : design::kLinkColumns };
    if (hasHeader && reader.hadByteOrderMark() && options.format == RowFormat::Csv)
        out << "\xEF\xBB\xBF";
    out << writer.header();

    const auto work = [&](RowChunk& chunk) {
        std::vector<std::string_view> passedThrough(columns.passedThrough.size());
        for (const CsvRecord& record : chunk.records) {
            for (std::size_t i = 0; i < passedThrough.size(); ++i) {
                const std::size_t column = columns.passedThrough[i];
                passedThrough[i] = column < record.cells.size() ? record.cells[column] : std::string_view {};
            }
            if (!record.problem.empty()) {
                writer.appendRow(chunk.output, passedThrough, nullptr,
                    "line " + std::to_string(record.firstLine) + ": " + record.problem);
                ++chunk.failed;
                continue;
            }
            if (!planning) {
                const LinkResult link = computeLink(columns.inputsOf(record.cells), options.decimalSeparator);
                writer.appendRow(chunk.output, passedThrough, &link, link.error);
                chunk.failed += link.error.empty() ? 0 : 1;
                continue;
            }
            const linkplan::PlanReading reading = linkplan::readPlanTexts(columns.planTextsOf(record.cells));
            if (!reading.problem.empty()) {
                writer.appendRow(chunk.output, passedThrough, nullptr,
                    "line " + std::to_string(record.firstLine) + ", " + reading.problem);
                ++chunk.failed;
                continue;
            }
            const LinkResult link = linkplan::computePlannedLink(
                columns.inputsOf(record.cells), reading.inputs, options.decimalSeparator, workerPlanner());
            writer.appendRow(chunk.output, passedThrough, &link, link.error);
            chunk.failed += link.error.empty() ? 0 : 1;
        }
    };
    FinishedRows finished(out, err, options.progress);
    const auto deliver = [&](RowChunk& chunk) {
        finished.take(chunk,
            options.inputBytes > 0 ? static_cast<double>(reader.bytesRead()) / static_cast<double>(options.inputBytes)
                                   : -1);
    };

    OrderedWorkers<RowChunk> workers(options.jobs, work, deliver);
    finished.noteThreads(workers);
    RowChunk chunk;
    CsvRecord record;
    while (hasHeader && reader.next(record)) {
        chunk.records.push_back(std::move(record));
        if (++chunk.count == kRowsPerChunk) {
            workers.push(std::move(chunk));
            chunk = RowChunk {};
        }
    }
    if (chunk.count > 0)
        workers.push(std::move(chunk));
    workers.finish();
    const BatchOutcome outcome = finished.finish();
    if (reader.unendedLine() > 0)
        err << "kestrano-calc: line " << reader.unendedLine() << " has no line end; the file may be incomplete\n";
    return outcome;
}

} // namespace kestrano::cli
