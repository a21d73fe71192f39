#pragma once
// A laid-out report as plain text: every line of texts (see PageLines) is
// set in character columns matching its place on the page (mmPerChar
// millimetres per character); a text wider than its cell wraps inside it,
// so nothing is cut. Pages are separated by a form feed.

#include "ReportPages.h"

namespace reports {

QString reportToText(const PagedReport &report, qreal mmPerChar = 2.0);

// The text broken into lines of at most width characters, at blanks where
// possible; explicit line breaks are kept.
QStringList wrapText(const QString &text, int width);

} // namespace reports
