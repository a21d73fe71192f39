/*
 * Paints every page of a laid-out report onto a QPdfWriter at 600 dots per inch, opening a new PDF
 * page before each page but the first.
 */
#include "PdfWriter.h"

#include "PainterRenderer.h"

#include <QPainter>
#include <QPdfWriter>

namespace reports {

bool writePdf(const PagedReport &report, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setTitle(report.name);
    writer.setCreator(QStringLiteral("Quadrivo"));
    writer.setResolution(600);
    writer.setPageLayout(report.format.pageLayout());

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Device pixels per millimetre: 600 / 25.4 gives about 23.6.
    const qreal pixelsPerMm = writer.resolution() / 25.4;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, report.pages[i], pixelsPerMm);
    }
    return painter.end();
}

} // namespace reports
