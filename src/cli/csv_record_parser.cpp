#include "csv_record_parser.h"

namespace kestrano::cli {

void CsvRecordParser::report(std::string_view what)
{
    if (m_problem.empty())
        m_problem = std::string(what) + " in column " + std::to_string(m_cells.size() + 1);
}

void CsvRecordParser::endCell()
{
    m_cells.push_back(std::move(m_cell));
    m_cell.clear();
    m_state = State::CellStart;
}

void CsvRecordParser::feed(std::string_view line)
{
    for (const char c : line) {
        switch (m_state) {
        case State::CellStart:
            if (c == '"')
                m_state = State::Quoted;
            else if (c == m_delimiter)
                endCell();
            else {
                m_cell += c;
                m_state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (c == m_delimiter)
                endCell();
            else
                m_cell += c;
            break;
        case State::Quoted:
            if (c == '"')
                m_state = State::QuoteInQuoted;
            else
                m_cell += c;
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                m_cell += '"';
                m_state = State::Quoted;
            }
            else if (c == m_delimiter)
                endCell();
            else {
                report("text after the closing quote");
                m_cell += c;
                m_state = State::Unquoted;
            }
            break;
        }
    }
}

void CsvRecordParser::finish()
{
    if (m_state == State::Quoted)
        report("unbalanced quote");
    endCell();
}

} // namespace kestrano::cli
