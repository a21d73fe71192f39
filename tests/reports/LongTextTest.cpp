// Texts longer than their cells, as a long e-mail address in the trainers'
// list: the wrapping cell breaks the address anywhere, grows to hold it and
// paints it inside its frame; a text that does not wrap is elided ("…").
// These lay out and paint with the real fonts, but every check compares
// with the sizes of the fonts this machine has, never with fixed numbers.

#include "HtmlExporter.h"
#include "ListReport.h"
#include "PainterRenderer.h"
#include "ReportTestSupport.h"
#include "TextRunRecorder.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace reports;
using namespace reports::test;

namespace {

// Fifty characters and not one place where a word could break.
const QString address = QStringLiteral("segreteria.corsi@centroformazioneprofessionali.com");
// The legend is "Legenda: " followed by eight copies of the role list, far wider than any footer,
// so it cannot fit on one line.
const QString legend = QStringLiteral("Legenda: ") + QStringLiteral("F = formatore, T = tutor, C = coordinatore; ").repeated(8);

// The widths add up to 21.7, so the e-mail column gets 4 / 21.7 of the printable width. The
// measurer is a parameter, so the same report can be laid out with real fonts or with
// FixedMeasurer for the HTML check.
PagedReport trainersWithALongAddress(const TextMeasurer &measurer)
{
    ListReportSpec definition;
    definition.name = QStringLiteral("Elenco Docenti");
    definition.title = QStringLiteral("ELENCO FORMATORI");
    definition.heading = QStringLiteral("Ente di prova");
    definition.columns = {{"Cognome", "cognome", 3},          {"Nome", "nome", 3},          {"Sigla", "sigla", 1.2},
                          {"Note", "note", 5},                {"Residenza", "luogo_residenza", 3},
                          {"Telefono", "telefono", 2.5},      {"E-Mail", "email", 4}};
    definition.legend = legend;
    return layoutReport(
        listReport(definition, table({"cognome", "nome", "sigla", "note", "luogo_residenza", "telefono", "email"},
                                     {{"Rossi", "Anna", "RA", {}, "Roma", "06 123", address},
                                      {"Verdi", "Luca", "VL", {}, "Roma", "06 456", "lv@x.it"}})),
        measurer);
}

// Throws instead of returning, so a missing band fails the test with its name rather than leaving
// no band to refer to.
const PlacedBand &firstBand(const Page &page, const QString &name)
{
    for (const PlacedBand &band : page.bands)
        if (band.name == name)
            return band;
    throw std::runtime_error("no band " + name.toStdString());
}

const Item &itemOf(const PlacedBand &band, const QString &name)
{
    for (const Item &item : band.items)
        if (item.name == name)
            return item;
    throw std::runtime_error("no item " + name.toStdString());
}

// Takes the item's rect less its padding on every side, in millimetres, and scales it to device
// pixels. Painted text must fall inside this box.
QRectF innerBox(const Item &item, qreal pixelsPerMm)
{
    const QRectF mm = item.rect.adjusted(item.padding, item.padding, -item.padding, -item.padding);
    return QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm);
}

TEST(LongText, AWrappingCellGrowsToHoldAnAddressBrokenAnywhere)
{
    // QtTextMeasurer lays the report out with the fonts installed on this machine.
    const PagedReport paged = trainersWithALongAddress(QtTextMeasurer());
    const PlacedBand &row = firstBand(paged.pages.at(0), list::detail);
    const Item &cell = itemOf(row, QStringLiteral("email"));
    const RealFont font(cell.font);
    const qreal width = cell.rect.width() - 2 * cell.padding;
    // The address must be at least 1.2 times wider than the text area, so it has to take at least
    // two lines.
    ASSERT_GT(font.width(address), 1.2 * width) << "the address must be wider than its column";

    // However the address breaks, no line is wider than the cell.
    const int lines = int(std::ceil(font.width(address) / width - 0.01));
    EXPECT_GE(cell.rect.height() - 2 * cell.padding, lines * font.lineHeight() - 0.01);
    // The email cell's bottom, the row's bottom and the bottom rule must all coincide after the
    // growth.
    EXPECT_NEAR(cell.rect.bottom(), row.rect.bottom(), 0.001) << "the row grows with its cell";
    EXPECT_NEAR(itemOf(row, QStringLiteral("riga_sotto")).line.y1(), row.rect.bottom(), 0.001);
}

TEST(LongText, PaintedTextsStayInsideTheirCellsAtAnyResolution)
{
    const PagedReport paged = trainersWithALongAddress(QtTextMeasurer());
    const Page &page = paged.pages.at(0);
    const Item &cell = itemOf(firstBand(page, list::detail), QStringLiteral("email"));
    const Item &legendItem = itemOf(firstBand(page, list::pageFooter), list::legend);
    // Allows half a pixel for rounding of the run rectangles at each resolution.
    constexpr qreal tolerance = 0.5; // pixels

    // The preview at 50 %, 100 % and 200 %, and a printer.
    for (int dpi : {48, 96, 192, 600}) {
        SCOPED_TRACE(dpi);
        const qreal pixelsPerMm = dpi / 25.4;
        // The device is the page size in millimetres times pixels per millimetre, and it records
        // each painted text run with its rectangle.
        TextRunRecorder device((paged.format.pageSize() * pixelsPerMm).toSize(), dpi);
        {
            // The painter lives in its own scope, so painting has ended before the runs are read.
            QPainter painter(&device);
            paintPage(painter, page, pixelsPerMm);
        }
        const QRectF box = innerBox(cell, pixelsPerMm).adjusted(-tolerance, -tolerance, tolerance, tolerance);
        const QRectF footer = innerBox(legendItem, pixelsPerMm).adjusted(-tolerance, -tolerance, tolerance, tolerance);
        QString painted;
        int linesOfAddress = 0;
        QStringList legendRuns;
        for (const TextRun &run : device.runs()) {
            // A run belongs to the cell or the footer by its top-left corner, and then its whole
            // rectangle must lie inside. A run that starts inside but overflows therefore fails.
            if (box.contains(run.rect.topLeft())) {
                EXPECT_TRUE(box.contains(run.rect)) << run.text.toStdString();
                painted += run.text;
                ++linesOfAddress;
            } else if (footer.contains(run.rect.topLeft())) {
                EXPECT_TRUE(footer.contains(run.rect)) << run.text.toStdString();
                legendRuns << run.text;
            }
        }
        // The runs, joined in painting order, must rebuild the whole address, which shows the cell
        // broke it without eliding anything.
        EXPECT_EQ(painted, address) << "all of it, nothing elided";
        EXPECT_GE(linesOfAddress, 2);
        ASSERT_EQ(legendRuns.size(), 1);
        EXPECT_TRUE(legendRuns.first().endsWith(QStringLiteral("…")));
        // The legend must paint as one run ending in "…". That run, minus the ellipsis and trimmed
        // of the space where the cut fell, must be the start of the legend.
        EXPECT_TRUE(legend.startsWith(legendRuns.first().chopped(1).trimmed()));
    }
}

TEST(LongText, HtmlBreaksLongWordsAndCutsTextsThatDoNotWrap)
{
    // FixedMeasurer keeps the HTML layout independent of the fonts installed here.
    const QString html = reportToHtml(trainersWithALongAddress(FixedMeasurer()));
    const qsizetype at = html.indexOf(address);
    ASSERT_GE(at, 0);
    // Searches back from the address to the opening of its text div, so the style check looks only
    // at that cell.
    const qsizetype cellStart = html.lastIndexOf(QStringLiteral("<div class=\"t\""), at);
    EXPECT_TRUE(html.mid(cellStart, at - cellStart).contains(QStringLiteral("overflow-wrap:anywhere")));

    // The HTML carries the whole legend, escaped, inside a span of class e, and the .e rule leaves
    // the cut to the browser.
    EXPECT_TRUE(html.contains(QStringLiteral("<span class=\"e\">") + legend.toHtmlEscaped() + QStringLiteral("</span>")));
    EXPECT_TRUE(html.contains(QStringLiteral(".e{overflow:hidden;text-overflow:ellipsis}")));
}

} // namespace
