#pragma once
// A laid-out report as RTF: every line of texts (see PageLines) becomes a
// table row whose cells sit where the texts sit, with their fonts, frames
// and backgrounds; pages end with a page break. Lines, boxes and pictures
// are not exported.

#include "ReportPages.h"

#include <QByteArray>

namespace reports {

QByteArray reportToRtf(const PagedReport &report);

// A text made safe for RTF: backslash and braces escaped, line breaks as
// \line, tabs as \tab, other control characters dropped, every character
// beyond ASCII as \uN? (N the signed 16-bit UTF-16 unit).
QByteArray rtfText(const QString &text);

} // namespace reports
