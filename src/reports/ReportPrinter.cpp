/*
 * Prints laid-out pages on a QPrinter. preparePrinter sets the paper, whole-page mode and job
 * name, and is meant to run before the print dialog. printReport then paints each page of the
 * chosen range through paintPage, converting millimetres to device pixels.
 */
#include "ReportPrinter.h"

#include "PainterRenderer.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace reports {

void preparePrinter(QPrinter &printer, const PagedReport &report)
{
    // In full-page mode the painter's origin is the sheet's corner, which matches page coordinates
    // measured from the sheet's top-left.
    printer.setFullPage(true);
    printer.setPageLayout(report.format.pageLayout());
    printer.setDocName(report.name);
    printer.setCreator(QStringLiteral("Quadrivo"));
}

bool printReport(QPrinter &printer, const PagedReport &report)
{
    int first = 1;
    int last = report.pageCount();
    // A from-page of 0 means no range was entered, and a to-page of 0 means the range runs to the
    // end. For example, pages 2 to 9 on a 5-page report print 2 through 5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    // An empty range counts as success and never opens the printer.
    if (first > last)
        return true;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // For example, a 1200 dpi printer gives 1200 / 25.4 ≈ 47.24 pixels per millimetre.
    const qreal pixelsPerMm = printer.resolution() / 25.4;
    for (int n = first; n <= last; ++n) {
        // A new sheet is started only between pages, never before the first.
        if (n > first)
            printer.newPage();
        paintPage(painter, report.pages[size_t(n - 1)], pixelsPerMm);
    }
    return painter.end();
}

} // namespace reports
