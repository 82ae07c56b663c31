#pragma once

#include "link_session.h"
#include "page_words.h"
#include "report_page.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrano::report {

/// The planning figures of one link, as the planning models word them.
struct PlanningFigures {
    std::vector<PageLine> lines; ///< label, value, unit in the page's language
    std::string objectivePct; ///< "99.99"
    std::string availabilityPct; ///< "99.981"
    bool meetsObjective = false;
};

// "meets 99.99 %" when the objective is met, else "fails: 99.981 %" (the
// availability reached), in the page's language.
std::string planningVerdict(const PlanningFigures& figures, Language language);

/// One link to put on a page: its title ("" for the default), its values as
/// kestrano-calc computes them, and its planning figures when any were asked for.
struct ReportLink {
    std::string title;
    LinkResult link; ///< inputs, then the Link column set
    std::optional<PlanningFigures> planning;
    bool unreadable = false; ///< a batch row that could not be read: only its error counts
    char decimalMark = '.'; ///< of its values, for the numbers the drawing writes
};

// Words a link's page: the inputs grouped by station 1, path and station 2,
// the results in groups, the planning figures, the errors and the geometry
// of the path. Every value is the text kestrano-calc prints for it. A result
// that the calculation did not reach (it is empty, as every result of a
// failed batch row is, or still holds the window's placeholder) is left
// out, the errors (each message once) stand in its place, and the page has
// no drawing. An input without a value (a dish a failed row did not give)
// has no line.
ReportPage buildPage(const ReportLink& link, Language language);

} // namespace kestrano::report
