/*
 * Picks an export format from a file name's extension and writes a laid-out report in that format
 * through QSaveFile. encoded turns the report into bytes (PDF through an in-memory buffer),
 * exportReport writes them, and commit replaces the target only once every byte is written. Each
 * failure cancels the write and, when asked, fills an Italian message.
 */
#include "ReportExport.h"

#include "HtmlExporter.h"
#include "PdfWriter.h"
#include "RtfExporter.h"
#include "TextExporter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

namespace reports {

namespace {

// The whole file in memory: QPdfWriter closes its device at the end, which
// a QSaveFile does not allow.
QByteArray pdfBytes(const PagedReport &report)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array marks failure; exportReport tells this apart only for PDF.
    if (!writePdf(report, buffer))
        return {};
    return bytes;
}

QByteArray encoded(const PagedReport &report, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html:
        return reportToHtml(report).toUtf8();
    case ExportFormat::Rtf:
        return reportToRtf(report);
    case ExportFormat::Text:
        return reportToText(report).toUtf8();
    case ExportFormat::Pdf:
        return pdfBytes(report);
    }
    // Reached only with a value outside the four formats.
    return {};
}

bool fail(QString *error, const QString &fileName, const QString &reason)
{
    if (error)
        *error = QStringLiteral("Impossibile salvare il file \"%1\":\n%2").arg(fileName, reason);
    return false;
}

} // namespace

std::optional<ExportFormat> formatForFileName(const QString &fileName)
{
    // Only the last suffix counts: "report.tar.PDF" gives PDF, and a name with no suffix gives
    // nullopt.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ExportFormat::Html;
    if (suffix == QLatin1String("rtf"))
        return ExportFormat::Rtf;
    if (suffix == QLatin1String("txt"))
        return ExportFormat::Text;
    return std::nullopt;
}

QString extensionOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Html:
        return QStringLiteral("html");
    case ExportFormat::Rtf:
        return QStringLiteral("rtf");
    case ExportFormat::Text:
        return QStringLiteral("txt");
    }
    return {};
}

QString exportFilter()
{
    return QStringLiteral("Documento PDF (*.pdf);;Pagina HTML (*.html *.htm);;"
                          "Documento RTF (*.rtf);;Testo (*.txt)");
}

bool exportReport(const PagedReport &report, const QString &fileName, ExportFormat format,
                  QString *error)
{
    QSaveFile file(fileName);
    // Fails before any encoding work, leaving an existing file untouched.
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, fileName, file.errorString());
    const QByteArray bytes = encoded(report, format);
    // Empty bytes count as failure only for PDF; an empty result in another format is still
    // written.
    const bool pdfFailed = format == ExportFormat::Pdf && bytes.isEmpty();
    if (pdfFailed || file.write(bytes) != bytes.size()) {
        const QString reason = pdfFailed ? QStringLiteral("impossibile comporre il PDF") : file.errorString();
        // Cancelling discards what was written, so any existing file stays as it was.
        file.cancelWriting();
        return fail(error, fileName, reason);
    }
    // Only a successful commit replaces the file; a failed one still leaves the old file.
    if (!file.commit())
        return fail(error, fileName, file.errorString());
    return true;
}

bool writePdfFile(const PagedReport &report, const QString &fileName, QString *error)
{
    return exportReport(report, fileName, ExportFormat::Pdf, error);
}

} // namespace reports
