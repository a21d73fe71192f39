#pragma once
// Writes laid-out pages as PDF through QPdfWriter, painting them exactly as
// the preview and the printer do. Needs a QGuiApplication (fonts).

#include "ReportPages.h"

class QIODevice;

namespace reports {

// false when the device cannot be painted on.
bool writePdf(const PagedReport &report, QIODevice &device);

} // namespace reports
