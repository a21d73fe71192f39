#pragma once
// A laid-out report as one HTML document: each page a sheet of its real
// size with its items at their places. Every text is escaped.

#include "ReportPages.h"

namespace reports {

QString reportToHtml(const PagedReport &report);

} // namespace reports
