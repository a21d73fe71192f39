/*
 * Builds the list print as an ordinary Report from a column spec: every band is made with fixed
 * millimetre sizes for the format's content width. The title row and the detail use the same
 * proportional column spans, so each title sits over its cells. The title and detail bands
 * stretch, so wrapped cells make their row taller.
 */
#include "ListReport.h"

#include <numeric>

namespace reports {

namespace {

// Band heights and paddings in millimetres; the font size in points.
constexpr qreal headerHeight = 24;
constexpr qreal frameHeight = 22;
constexpr qreal titleRowHeight = 7;
constexpr qreal detailHeight = 6;
constexpr qreal footerHeight = 7;
constexpr qreal listFontSize = 9;
constexpr qreal cellPadding = 0.8;

Qt::Alignment cellAlignment(Qt::Alignment a)
{
    // Keeps the column's horizontal alignment and always centres vertically.
    return (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

// Left edge and width of every column, sharing the width in proportion.
std::vector<std::pair<qreal, qreal>> columnSpans(const std::vector<ListColumn> &columns, qreal width)
{
    std::vector<qreal> weights;
    for (const ListColumn &c : columns)
        weights.push_back(c.width > 0 ? c.width : 1);
    const qreal total = std::accumulate(weights.begin(), weights.end(), qreal(0));
    std::vector<std::pair<qreal, qreal>> spans;
    qreal x = 0;
    for (qreal w : weights) {
        // Widths 2, 1, 1 over 277 mm give spans of 138.5, 69.25 and 69.25, starting at 0, 138.5
        // and 207.75.
        const qreal span = width * w / total;
        spans.emplace_back(x, span);
        x += span;
    }
    return spans;
}

Band pageHeader(const ListReportSpec &definition, qreal width)
{
    Band band(list::pageHeader, headerHeight);
    band.add(Item::makeBox(QStringLiteral("cornice"), QRectF(0, 0, width, frameHeight)).framed());
    // The 32 mm side margins keep the centred heading and title clear of the page number box,
    // which starts 30 mm from the right edge.
    const qreal side = 32;
    band.add(Item::makeText(list::heading, QRectF(side, 1, width - 2 * side, 13), definition.heading)
                 .bold()
                 .size(10)
                 .wrap()
                 .align(Qt::AlignCenter));
    band.add(Item::makeText(list::title, QRectF(side, 14, width - 2 * side, 7), definition.title)
                 .bold()
                 .size(12)
                 .align(Qt::AlignCenter));
    band.add(Item::makeText(list::pageNumber, QRectF(width - 30, 1, 29, 6), QStringLiteral("Pag. {page}"))
                 .size(listFontSize)
                 .align(Qt::AlignRight | Qt::AlignVCenter)
                 .withPageNumbers());
    return band;
}

Band columnTitles(const ListReportSpec &definition, qreal width)
{
    Band band(list::columnTitles, titleRowHeight);
    band.stretch = true;
    const auto spans = columnSpans(definition.columns, width);
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        const ListColumn &c = definition.columns[i];
        band.add(Item::makeText(QStringLiteral("titolo_") + c.field,
                                QRectF(spans[i].first, 0, spans[i].second, titleRowHeight), c.title)
                     .bold()
                     .size(listFontSize)
                     .wrap()
                     .framed()
                     .align(cellAlignment(c.alignment)));
        // The padding is set on the copy the band now holds, the last item added.
        band.items.back().padding = cellPadding;
    }
    return band;
}

Band detail(const ListReportSpec &definition, qreal width)
{
    Band band(list::detail, detailHeight);
    band.stretch = true;
    // The lower rule lies on the band's bottom edge, so when the detail stretches, resolveBand
    // moves it down with the grown cells.
    band.add(Item::makeLine(QStringLiteral("riga_sopra"), QPointF(0, 0), QPointF(width, 0)));
    const auto spans = columnSpans(definition.columns, width);
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        const ListColumn &c = definition.columns[i];
        // Each cell is named after its field and reads that field, so a row lacking it raises
        // ReportError while resolving.
        band.add(Item::makeField(c.field, QRectF(spans[i].first, 0, spans[i].second, detailHeight), c.field)
                     .size(listFontSize)
                     .wrap()
                     .align(cellAlignment(c.alignment)));
        band.items.back().padding = cellPadding;
    }
    band.add(Item::makeLine(QStringLiteral("riga_sotto"), QPointF(0, detailHeight),
                            QPointF(width, detailHeight)));
    return band;
}

Band pageFooter(const ListReportSpec &definition, qreal width)
{
    Band band(list::pageFooter, footerHeight);
    band.add(Item::makeText(list::legend, QRectF(0, 1, width, footerHeight - 1), definition.legend)
                 .size(listFontSize));
    return band;
}

} // namespace

Report listReport(const ListReportSpec &definition, std::shared_ptr<const DataSource> rows)
{
    const qreal width = definition.format.contentWidth();
    Report report;
    report.name = definition.name;
    report.format = definition.format;
    report.data = std::move(rows);
    report.pageHeader = pageHeader(definition, width);
    report.columnHeader = columnTitles(definition, width);
    report.body.detail = detail(definition, width);
    report.pageFooter = pageFooter(definition, width);
    return report;
}

Band listTotalBand(const QString &bandName, const QString &caption, const QString &valueItem, qreal width)
{
    Band band(bandName, detailHeight);
    // The value item gets no text for a callback to fill; it starts just past the 90 mm caption
    // and is at least 10 mm wide, so with width 277 it spans 184 mm.
    band.background = QColor(0xC0, 0xC0, 0xC0);
    band.add(Item::makeText(QStringLiteral("didascalia"), QRectF(1, 0, 90, detailHeight), caption)
                 .size(listFontSize));
    band.add(Item::makeText(valueItem, QRectF(92, 0, std::max<qreal>(width - 93, 10), detailHeight))
                 .size(listFontSize)
                 .bold()
                 .coloured(Qt::red));
    return band;
}

} // namespace reports
