#pragma once
// Printing laid-out pages on a QPrinter (the preview's "Stampa").

#include "ReportPages.h"

class QPrinter;

namespace reports {

// Sets the report's paper and orientation, whole-page painting and the
// job name.
void preparePrinter(QPrinter &printer, const PagedReport &report);

// Prints the pages in the printer's page range (all when none is set);
// false when the printer cannot be opened.
bool printReport(QPrinter &printer, const PagedReport &report);

} // namespace reports
