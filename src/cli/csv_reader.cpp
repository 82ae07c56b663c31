#include "csv_reader.h"

#include "csv_record_parser.h"

#include <array>

namespace kestrano::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

char detectDelimiter(std::string_view headerLine)
{
    constexpr std::array<char, 3> kCandidates = { ',', ';', '\t' };
    std::array<std::size_t, 3> counts {};
    std::array<std::size_t, 3> firstAt {};
    firstAt.fill(std::string_view::npos);
    bool quoted = false;
    for (std::size_t i = 0; i < headerLine.size(); ++i) {
        if (headerLine[i] == '"')
            quoted = !quoted;
        for (std::size_t k = 0; k < kCandidates.size(); ++k)
            if (!quoted && headerLine[i] == kCandidates[k] && counts[k]++ == 0)
                firstAt[k] = i;
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k)
        if (counts[k] > counts[best] || (counts[k] == counts[best] && firstAt[k] < firstAt[best]))
            best = k;
    return kCandidates[best];
}

CsvReader::CsvReader(std::istream& in, CsvLimits limits)
    : m_lines(in, limits.maxRecordBytes)
    , m_limits(limits)
{
}

bool CsvReader::nextNonEmptyLine(PhysicalLine& line)
{
    while (m_lines.next(line)) {
        ++m_lineNumber;
        if (!m_started) {
            m_started = true;
            if (line.text.starts_with(kByteOrderMark)) {
                m_byteOrderMark = true;
                line.text.erase(0, kByteOrderMark.size());
            }
        }
        if (!line.text.empty() || line.truncated)
            return true;
    }
    return false;
}

bool CsvReader::readHeader(CsvRecord& header)
{
    PhysicalLine first;
    if (!nextNonEmptyLine(first))
        return false;
    m_delimiter = detectDelimiter(first.text);
    readRecord(std::move(first), header);
    m_headerCells = header.cells.size();
    return true;
}

bool CsvReader::next(CsvRecord& record)
{
    PhysicalLine first;
    if (!nextNonEmptyLine(first))
        return false;
    readRecord(std::move(first), record);
    if (record.problem.empty() && m_headerCells > 0 && record.cells.size() > m_headerCells)
        record.problem
            = std::to_string(record.cells.size()) + " cells, but the header has " + std::to_string(m_headerCells);
    return true;
}

void CsvReader::readRecord(PhysicalLine first, CsvRecord& record)
{
    record.firstLine = m_lineNumber;
    CsvRecordParser parser(m_delimiter);
    parser.feed(first.text);
    std::size_t bytes = first.text.size();
    bool overlong = first.truncated;
    std::vector<PhysicalLine> more; // the lines after the first, kept until the record is sound
    while (parser.insideQuotes() && !overlong) {
        PhysicalLine line;
        if (more.size() + 1 >= m_limits.maxRecordLines || bytes >= m_limits.maxRecordBytes
            || (more.empty() ? first.ending : more.back().ending) == LineEnd::None || !m_lines.next(line))
            break;
        ++m_lineNumber;
        parser.appendLineBreak(lineEndText(more.empty() ? first.ending : more.back().ending));
        parser.feed(line.text);
        bytes += line.text.size();
        overlong = line.truncated;
        more.push_back(std::move(line));
    }
    parser.finish();

    if (!parser.problem().empty() && !more.empty()) {
        // The quotes went wrong across lines: keep the first line alone.
        m_lineNumber = record.firstLine;
        while (!more.empty()) {
            m_lines.pushBack(std::move(more.back()));
            more.pop_back();
        }
        CsvRecordParser alone(m_delimiter);
        alone.feed(first.text);
        alone.finish();
        record.cells = std::move(alone.cells());
        record.problem = alone.problem();
        overlong = first.truncated;
    }
    else {
        record.cells = std::move(parser.cells());
        record.problem = parser.problem();
    }
    if (overlong)
        record.problem = "row longer than " + std::to_string(m_limits.maxRecordBytes) + " bytes";
    record.lastLine = m_lineNumber;
}

} // namespace kestrano::cli
