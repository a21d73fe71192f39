#pragma once
// Paints laid-out pages with QPainter: used by the preview, the printer and
// the PDF writer.

#include "ReportPages.h"

#include <QImage>

class QPainter;

namespace reports {

// Paints the page with the sheet's top-left corner at the painter's origin
// and pixelsPerMm device pixels per millimetre. Fonts are scaled for the
// painter's device, so any device and any zoom give the same picture.
void paintPage(QPainter &painter, const Page &page, qreal pixelsPerMm);

// The page on a white sheet, at the given resolution.
QImage renderPage(const PagedReport &report, int pageIndex, qreal dotsPerInch);

} // namespace reports
