#pragma once
// Saving a laid-out report to a file, in the format its name asks for.
// Files are written whole or not at all: a failed save leaves any file of
// that name as it was.

#include "ReportPages.h"

#include <optional>

namespace reports {

enum class ExportFormat { Pdf, Html, Rtf, Text };

// By extension, ignoring case: .pdf, .html/.htm, .rtf, .txt.
std::optional<ExportFormat> formatForFileName(const QString &fileName);
QString extensionOf(ExportFormat format); // "pdf", "html", "rtf", "txt"
// The file dialog filter listing the four formats, PDF first.
QString exportFilter();

// On failure returns false and, when error is given, an Italian message.
bool exportReport(const PagedReport &report, const QString &fileName, ExportFormat format,
                  QString *error = nullptr);
bool writePdfFile(const PagedReport &report, const QString &fileName, QString *error = nullptr);

} // namespace reports
