#include "field_report.h"

#include "json_text.h"

namespace kestrano::cli {

void writeText(std::ostream& out, const std::vector<FieldText>& fields)
{
    for (const auto& [name, text] : fields)
        out << name << '\t' << text << '\n';
}

void writeJson(std::ostream& out, const std::vector<FieldText>& fields, const std::vector<SessionError>& errors)
{
    out << "{\"fields\":{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out << (i == 0 ? "\n  " : ",\n  ");
        writeJsonString(out, fields[i].first);
        out << ':';
        writeJsonString(out, fields[i].second);
    }
    out << "\n},\"errors\":[";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        out << (i == 0 ? "\n  " : ",\n  ") << "{\"action\":";
        writeJsonString(out, errors[i].step);
        out << ",\"message\":";
        writeJsonString(out, errors[i].message);
        out << '}';
    }
    out << (errors.empty() ? "]}\n" : "\n]}\n");
}

} // namespace kestrano::cli
