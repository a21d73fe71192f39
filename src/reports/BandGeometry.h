#pragma once
// One printing of a band: its texts resolved from the row, its height
// stretched to fit, its items moved to their place on the page.

#include "ReportBand.h"
#include "ReportPages.h"
#include "TextMeasurer.h"

namespace reports {

// A copy of the band ready to place: hidden items dropped, field items
// filled from the row, line breaks ("\r", "\r\n") made "\n", and, for a
// stretching band, rectangles grown so every text fits. Throws ReportError
// for a field the row's data does not have.
Band resolveBand(const Band &band, const RowRef &row, const TextMeasurer &measurer);

// The resolved band placed with its top-left corner at origin.
PlacedBand placeBand(const Band &resolved, const QPointF &origin, qreal width, int row);

} // namespace reports
