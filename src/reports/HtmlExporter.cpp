/*
 * Writes a laid-out report as one standalone HTML page: a fixed style sheet, then one sheet per
 * page with band backgrounds, text and box divs and inline images absolutely placed in millimetres
 * from the page corner. The lines of all bands on a page go into a single SVG laid over it, whose
 * viewBox equals the page size in millimetres, so line coordinates are written as they are. Texts
 * and attribute values pass through HTML escaping.
 */
#include "HtmlExporter.h"

#include <QBuffer>
#include <QStringList>

namespace reports {

namespace {

// Two decimals keep lengths in a fixed form: 3.5 becomes "3.50mm" for CSS and "3.50" as a bare SVG
// number.
QString mm(qreal v) { return QString::number(v, 'f', 2) + QLatin1String("mm"); }
QString num(qreal v) { return QString::number(v, 'f', 2); }

// Font families come from layouts, not from users, but still keep only the
// characters a family name needs, so nothing can leave the CSS string.
QString cssFamily(const QString &family)
{
    QString out;
    for (QChar c : family)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            out += c;
    // A family reduced to nothing falls back to sans-serif, so the quoted font-family is never
    // empty.
    return out.isEmpty() ? QStringLiteral("sans-serif") : out;
}

QString box(const QRectF &r)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
}

QString borders(const Item &item)
{
    QString css;
    // One rule serves every edge, its width in millimetres; each frame flag adds its own
    // declaration, so an item with no frame flags gets no border.
    const QString side = QStringLiteral("%1 solid %2;").arg(mm(item.penWidth), item.frameColor.name());
    if (item.frame & Qt::TopEdge)
        css += QLatin1String("border-top:") + side;
    if (item.frame & Qt::BottomEdge)
        css += QLatin1String("border-bottom:") + side;
    if (item.frame & Qt::LeftEdge)
        css += QLatin1String("border-left:") + side;
    if (item.frame & Qt::RightEdge)
        css += QLatin1String("border-right:") + side;
    return css;
}

QString textStyle(const Item &item)
{
    QString css = box(item.rect) + borders(item);
    css += QStringLiteral("padding:%1;font-family:'%2';font-size:%3pt;color:%4;")
               .arg(mm(item.padding), cssFamily(item.font.family), num(item.font.pointSize),
                    item.color.name());
    if (item.font.bold)
        css += QLatin1String("font-weight:bold;");
    if (item.font.italic)
        css += QLatin1String("font-style:italic;");
    if (item.font.underline)
        css += QLatin1String("text-decoration:underline;");
    if (item.fill.isValid())
        css += QLatin1String("background:") + item.fill.name() + QLatin1Char(';');
    // Left and top alignment are the defaults and add nothing; vertical alignment uses
    // justify-content, which acts vertically because .t is a column flexbox.
    if (item.alignment & Qt::AlignHCenter)
        css += QLatin1String("text-align:center;");
    else if (item.alignment & Qt::AlignRight)
        css += QLatin1String("text-align:right;");
    if (item.alignment & Qt::AlignVCenter)
        css += QLatin1String("justify-content:center;");
    else if (item.alignment & Qt::AlignBottom)
        css += QLatin1String("justify-content:flex-end;");
    // As printed: a word wider than its cell breaks anywhere; a text that
    // does not wrap is cut with "…" (by the .e span around it).
    css += item.wordWrap ? QLatin1String("white-space:pre-wrap;overflow-wrap:anywhere;")
                         : QLatin1String("white-space:pre;");
    return css;
}

QString attribute(const char *name, const QString &value)
{
    // The leading space lets attributes be concatenated directly after the tag name; escaping
    // keeps quotes in the value inside the attribute.
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value.toHtmlEscaped());
}

QString imageSource(const QImage &image)
{
    // The image is encoded as PNG in memory and embedded as a data URL, so the page needs no
    // separate files.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

class HtmlWriter {
public:
    explicit HtmlWriter(const PagedReport &report) : m_report(report) {}

    QString write()
    {
        // The .page rule clips anything past the sheet and breaks the print after each one; the
        // print media rule drops the grey backdrop and the gaps between sheets.
        m_out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
                 + m_report.name.toHtmlEscaped() + QStringLiteral("</title>\n<style>\n")
                 + QStringLiteral(
                     "body{background:#888;margin:0;padding:5mm 0}\n"
                     ".page{position:relative;background:#fff;margin:0 auto 5mm;overflow:hidden;"
                     "page-break-after:always}\n"
                     ".t,.b,.i{position:absolute;box-sizing:border-box}\n"
                     ".t{display:flex;flex-direction:column;overflow:visible}\n"
                     ".e{overflow:hidden;text-overflow:ellipsis}\n"
                     ".lines{position:absolute;left:0;top:0}\n"
                     "@media print{body{background:none;padding:0}.page{margin:0}}\n")
                 + QStringLiteral("</style>\n</head>\n<body>\n");
        for (const Page &page : m_report.pages)
            writePage(page);
        m_out += QStringLiteral("</body>\n</html>\n");
        return m_out;
    }

private:
    void writePage(const Page &page)
    {
        // Every page takes its size from the report's single format.
        const QSizeF size = m_report.format.pageSize();
        m_out += QStringLiteral("<div class=\"page\"")
                 + attribute("style", QStringLiteral("width:%1;height:%2;").arg(mm(size.width()), mm(size.height())))
                 + QStringLiteral(">\n");
        // Lines of all bands are collected here and written after every other item, so the SVG
        // draws above texts and boxes.
        QString lines;
        for (const PlacedBand &band : page.bands) {
            // A band background is its own div painted before the band's items, so the items stay
            // on top of it.
            if (band.background.isValid())
                m_out += QStringLiteral("<div class=\"b\"")
                         + attribute("style", box(band.rect) + QLatin1String("background:") + band.background.name())
                         + QStringLiteral("></div>\n");
            for (const Item &item : band.items)
                writeItem(item, lines);
        }
        // A page without lines gets no SVG element.
        if (!lines.isEmpty())
            m_out += QStringLiteral("<svg class=\"lines\" xmlns=\"http://www.w3.org/2000/svg\"")
                     + attribute("width", mm(size.width())) + attribute("height", mm(size.height()))
                     + attribute("viewBox", QStringLiteral("0 0 %1 %2").arg(num(size.width()), num(size.height())))
                     + QStringLiteral(">\n") + lines + QStringLiteral("</svg>\n");
        m_out += QStringLiteral("</div>\n");
    }

    void writeItem(const Item &item, QString &lines)
    {
        switch (item.kind) {
        case ItemKind::Text: {
            const QString text = item.text.toHtmlEscaped();
            // A wrapping text goes straight into the cell; a non-wrapping one is wrapped in the .e
            // span, whose hidden overflow and ellipsis cut it.
            m_out += QStringLiteral("<div class=\"t\"") + attribute("style", textStyle(item)) + QLatin1Char('>')
                     + (item.wordWrap ? text : QStringLiteral("<span class=\"e\">") + text + QStringLiteral("</span>"))
                     + QStringLiteral("</div>\n");
            break;
        }
        case ItemKind::Box: {
            QString css = box(item.rect) + borders(item);
            if (item.fill.isValid())
                css += QLatin1String("background:") + item.fill.name() + QLatin1Char(';');
            m_out += QStringLiteral("<div class=\"b\"") + attribute("style", css) + QStringLiteral("></div>\n");
            break;
        }
        case ItemKind::Line:
            lines += QStringLiteral("<line") + attribute("x1", num(item.line.x1()))
                     + attribute("y1", num(item.line.y1())) + attribute("x2", num(item.line.x2()))
                     + attribute("y2", num(item.line.y2())) + attribute("stroke", item.color.name())
                     + attribute("stroke-width", num(item.penWidth)) + QStringLiteral("/>\n");
            break;
        case ItemKind::Image:
            // A null image writes nothing.
            if (item.image.isNull())
                break;
            m_out += QStringLiteral("<img class=\"i\" alt=\"\"")
                     + attribute("style", box(item.rect) + (item.keepAspect ? QLatin1String("object-fit:contain;")
                                                                             : QLatin1String("object-fit:fill;")))
                     + attribute("src", imageSource(item.image)) + QStringLiteral(">\n");
            break;
        }
    }

    const PagedReport &m_report;
    QString m_out;
};

} // namespace

QString reportToHtml(const PagedReport &report)
{
    return HtmlWriter(report).write();
}

} // namespace reports
