// Files actually written: PDF through QPdfWriter, the other formats by
// name, printing through QPrinter, and the painter's picture of a page.

#include "ListReport.h"
#include "PainterRenderer.h"
#include "ReportExport.h"
#include "ReportPrinter.h"
#include "ReportTestSupport.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// Every description contains "è", so each format's encoding of non-ASCII text can be checked.
// Sixty rows fill three pages.
PagedReport listWithRows(int n)
{
    ListReportSpec definition;
    definition.name = QStringLiteral("Elenco Strutture");
    definition.title = QStringLiteral("ELENCO STRUTTURE / AULE");
    definition.heading = QStringLiteral("Ente di prova\nVia Roma 1");
    definition.columns = {{"Descrizione Struttura", "descrizione", 3}, {"Sigla", "sigla", 1}};
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QStringLiteral("Aula %1 è grande").arg(i), QStringLiteral("A%1").arg(i)});
    return layoutReport(listReport(definition, table({"descrizione", "sigla"}, rows)));
}

// Returns an empty array when the file cannot be opened, so the content checks fail instead of the
// test throwing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts objects of type /Page. The negative lookahead skips /Pages, the page tree node. Latin-1
// maps each byte to one character, so binary streams do not break the search.
int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

TEST(PdfFile, IsAValidPdfWithOnePagePerLaidOutPage)
{
    QTemporaryDir dir;
    const PagedReport paged = listWithRows(60);
    ASSERT_EQ(paged.pageCount(), 3);
    const QString path = dir.filePath(QStringLiteral("elenco.pdf"));
    QString error;
    ASSERT_TRUE(writePdfFile(paged, path, &error)) << error.toStdString();
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPageCount(pdf), 3);
    // Reads the first MediaBox. 841.9 × 595.3 points is 297 × 210 mm at 72 points per inch, which
    // is A4 landscape.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto match = mediaBox.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_NEAR(match.captured(1).toDouble(), 841.9, 1.0) << "A4 landscape, in points";
    EXPECT_NEAR(match.captured(2).toDouble(), 595.3, 1.0);
}

TEST(PdfFile, FailureLeavesNoFileAndSaysWhy)
{
    QTemporaryDir dir;
    // The directory "manca" does not exist inside the temporary directory, so the file cannot be
    // created.
    const QString path = dir.filePath(QStringLiteral("manca/elenco.pdf"));
    QString error;
    EXPECT_FALSE(writePdfFile(listWithRows(1), path, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossibile salvare il file"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// One case holds the test name, the file name, the format expected from it (nullopt when there is
// none) and the bytes the written file must begin with.
struct FormatCase {
    const char *name;
    QString fileName;
    std::optional<ExportFormat> format;
    QByteArray startsWith;
};

class ExportByName : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportByName, PicksTheFormatFromTheExtension)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatForFileName(c.fileName), c.format);
    // When no format is expected, the case stops after the lookup, because there is nothing to
    // write.
    if (!c.format)
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(c.fileName);
    ASSERT_TRUE(exportReport(listWithRows(2), path, *c.format));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith(c.startsWith)) << bytes.left(40).toStdString();
    if (*c.format != ExportFormat::Pdf) {
        const QByteArray expected = *c.format == ExportFormat::Rtf ? QByteArray("Aula 2 \\u232? grande")
                                                                   : QStringLiteral("Aula 2 è grande").toUtf8();
        EXPECT_TRUE(bytes.contains(expected));
    }
}

// "a.PDF" shows the extension matches in any case. "a.doc" and a name without an extension give no
// format. Text expects an empty prefix, which any file starts with.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportByName,
    ::testing::Values(FormatCase{"pdf", QStringLiteral("a.PDF"), ExportFormat::Pdf, "%PDF-"},
                      FormatCase{"html", QStringLiteral("a.html"), ExportFormat::Html, "<!DOCTYPE html>"},
                      FormatCase{"htm", QStringLiteral("a.htm"), ExportFormat::Html, "<!DOCTYPE html>"},
                      FormatCase{"rtf", QStringLiteral("a.rtf"), ExportFormat::Rtf, "{\\rtf1"},
                      FormatCase{"text", QStringLiteral("a.txt"), ExportFormat::Text, ""},
                      FormatCase{"unknown", QStringLiteral("a.doc"), std::nullopt, ""},
                      FormatCase{"none", QStringLiteral("elenco"), std::nullopt, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Sixty rows give three pages, so printing pages 2 to 3 to a PDF must leave a file with exactly
// two pages.
TEST(Printing, PrintsThePagesOfTheChosenRange)
{
    QTemporaryDir dir;
    const PagedReport paged = listWithRows(60);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("stampa.pdf")));
    // preparePrinter is expected to set the landscape orientation and to take the document name
    // from the report's name, as the last two checks show.
    preparePrinter(printer, paged);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    ASSERT_TRUE(printReport(printer, paged));
    EXPECT_EQ(pdfPageCount(readAll(dir.filePath(QStringLiteral("stampa.pdf")))), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), QStringLiteral("Elenco Strutture"));
}

TEST(Painter, DrawsFramesAndTextsOnTheSheet)
{
    const PagedReport paged = listWithRows(1);
    // Page 0 is rendered at 96 dpi, so 297 mm becomes 297 / 25.4 × 96 ≈ 1122.5, rounded to 1123
    // pixels.
    const QImage image = renderPage(paged, 0, 96);
    ASSERT_EQ(image.width(), qRound(297 / 25.4 * 96));
    // A pixel counts as ink when its grey level is below 200 out of 255.
    auto dark = [](QRgb p) { return qGray(p) < 200; };
    const qreal px = 96 / 25.4;
    // The left side of the header's frame, half way down the frame.
    const int frameX = qRound(10 * px), frameY = qRound(20 * px);
    // The frame's left edge is at 10 mm; checking one pixel on each side allows for rounding and
    // line width.
    EXPECT_TRUE(dark(image.pixel(frameX - 1, frameY)) || dark(image.pixel(frameX, frameY))
                || dark(image.pixel(frameX + 1, frameY)));
    // Some ink inside the heading area, none in the empty right margin.
    int inkInHeading = 0;
    // Counts ink over 100 to 200 mm across and 11 to 24 mm down, inside the header's frame.
    for (int x = qRound(100 * px); x < qRound(200 * px); ++x)
        for (int y = qRound(11 * px); y < qRound(24 * px); ++y)
            inkInHeading += dark(image.pixel(x, y));
    EXPECT_GT(inkInHeading, 50);
    // Every fifth row, three pixels from the right edge, lies beyond the 287 mm frame and must
    // stay blank.
    for (int y = 0; y < image.height(); y += 5)
        EXPECT_FALSE(dark(image.pixel(image.width() - 3, y)));
}

} // namespace
