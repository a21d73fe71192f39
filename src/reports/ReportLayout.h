#pragma once
// Layout: a report and its data become pages of placed items. It runs the
// report's callbacks on a copy of the report, so the same definition can be
// laid out again. Page numbers and the page count are filled in at the end.
//
// Order on each page: page header, column header, body bands from the top
// down, page footer at the foot of the printable area. A body band that
// does not fit below the previous one starts a new page; so does a band
// whose callback asks for it, or the first band of a group that starts on a
// new page, unless the page holds no body band yet. The headings of the
// sections running print right above the next body band: once where the
// section begins, and again at the top of each page it goes on to (a
// heading and the band under it move to the next page together). A report
// with no rows still prints one page with its headers and footer.
//
// Errors in the definition (an unknown field) throw ReportError; exceptions
// thrown by callbacks pass through.

#include "Report.h"
#include "ReportPages.h"
#include "TextMeasurer.h"

#include <functional>
#include <optional>

namespace reports {

// Measures texts with the real fonts: needs a QGuiApplication.
PagedReport layoutReport(const Report &report);
PagedReport layoutReport(const Report &report, const TextMeasurer &measurer);

// Told now and then how many of the report's rows are laid out (done, of
// total); returning false stops the layout.
using LayoutProgress = std::function<bool(int done, int total)>;
// The same pages as above, or none when progress stopped the layout.
std::optional<PagedReport> layoutReport(const Report &report, const LayoutProgress &progress);
std::optional<PagedReport> layoutReport(const Report &report, const TextMeasurer &measurer,
                                        const LayoutProgress &progress);

} // namespace reports
