#pragma once

#include "link_session.h"
#include "page_words.h"
#include "report_page.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrano::report {

// "meets 99.99 %" when the objective is met, else "fails: 99.981 %" (the
// availability reached), in the page's language.
std::string planningVerdict(
    bool meetsObjective, std::string_view objectivePct, std::string_view availabilityPct, Language language);

/// One link to put on a page: its title ("" for the default) and its values
/// as kestrano-calc computes them, with its plan when the hop is planned.
struct ReportLink {
    std::string title;
    /// The inputs, then the Link column set; when `planned`, then the
    /// planning inputs as used and the Plan column set.
    LinkResult link;
    bool planned = false;
    bool unreadable = false; ///< a batch row that could not be read: only its error counts
    char decimalMark = '.'; ///< of its values, for the numbers the drawing writes
};

// Words a link's page: the inputs grouped by station 1, path and station 2,
// the results in groups, the errors, the planning figures (the inputs as
// used, the availability and the clearance at the obstacle, and the verdict
// against the objective) and the geometry of the path, with the plan's
// k-factor, antenna heights and clearance when the hop is planned. Every value is the text kestrano-calc prints for it.
// A result that the calculation did not reach (it is empty, as every result of a failed batch row is, or still holds
// the window's placeholder) is left out, the errors (each message once) stand in its place, and the page has no
// drawing. An input without a value (a dish a failed row did not give) has no line.
ReportPage buildPage(const ReportLink& link, Language language);

} // namespace kestrano::report
