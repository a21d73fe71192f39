/*
 * Writes a paged report as RTF, rendering each text line of each page as one table row.
 * RtfWriter::write builds the body first, and while doing so fontIndex and colourIndex collect the
 * fonts and colours the rows use. Only then are the font and colour tables written ahead of the
 * body, with the paper size and margins. rtfText escapes text into RTF's ASCII form.
 */
#include "RtfExporter.h"

#include "PageLines.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// There are 1440 twips to the inch, so 10 mm gives 10 × 1440 / 25.4 ≈ 566.9, which rounds to 567.
int twips(qreal mm) { return int(std::lround(mm * 1440.0 / 25.4)); }

QByteArray number(qint64 n) { return QByteArray::number(n); }

struct Cell {
    qreal left = 0;
    qreal right = 0;
    const Item *item = nullptr; // null for a filler between texts
    QString text;
};

class RtfWriter {
public:
    explicit RtfWriter(const PagedReport &report) : m_report(report) {}

    QByteArray write()
    {
        QByteArray body;
        for (size_t p = 0; p < m_report.pages.size(); ++p) {
            // Each page after the first starts with a page break held in a tiny paragraph.
            if (p > 0)
                body += "\\pard\\plain\\fs2\\page\\par\n";
            for (const TextLine &line : textLines(m_report.pages[p]))
                body += row(line);
        }
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + number(i) + "\\fnil " + rtfText(m_fonts.at(i)) + ";}";
        // When no row used a font, an entry for font 0 still exists, so the document's default
        // font has a definition.
        if (m_fonts.isEmpty())
            out += "{\\f0\\fnil " + rtfText(kReportFontFamily) + ";}";
        out += "}\n{\\colortbl;";
        for (const QColor &c : m_colours)
            out += "\\red" + number(c.red()) + "\\green" + number(c.green()) + "\\blue" + number(c.blue()) + ";";
        out += "}\n";
        const PageFormat &format = m_report.format;
        const QSizeF size = format.pageSize();
        // Margins are converted to twips the same way as the paper size.
        out += "\\paperw" + number(twips(size.width())) + "\\paperh" + number(twips(size.height()))
               + "\\margl" + number(twips(format.margins.left())) + "\\margr"
               + number(twips(format.margins.right())) + "\\margt" + number(twips(format.margins.top()))
               + "\\margb" + number(twips(format.margins.bottom()));
        if (format.orientation == Orientation::Landscape)
            out += "\\landscape";
        out += "\n" + body + "}\n";
        return out;
    }

private:
    // Fonts are numbered in the order they are first used, and repeats reuse their number.
    int fontIndex(const QString &family)
    {
        int i = int(m_fonts.indexOf(family));
        if (i < 0) {
            m_fonts.append(family);
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }

    // 1-based: index 0 of the table is the automatic colour.
    int colourIndex(const QColor &colour)
    {
        const QColor rgb = colour.toRgb();
        int i = int(m_colours.indexOf(rgb));
        if (i < 0) {
            m_colours.append(rgb);
            i = int(m_colours.size()) - 1;
        }
        return i + 1;
    }

    // Turns a line's items into cells whose positions are measured from the left margin, since
    // rows start at the margin. The cursor keeps cells from overlapping, and gaps wider than 0.5
    // mm become empty fillers. For example, with a 10 mm margin, items at 20–50 and 60–90 give a
    // filler 0–10, a cell 10–40, a filler 40–50 and a cell 50–80.
    std::vector<Cell> cellsOf(const TextLine &line) const
    {
        const qreal origin = m_report.format.margins.left();
        std::vector<Cell> cells;
        qreal cursor = 0;
        for (const Item &item : line.cells) {
            const qreal left = std::max(item.rect.left() - origin, cursor);
            const qreal right = item.rect.right() - origin;
            if (right <= left + 0.5) {
                // Hidden under the text before it: keep its words there.
                if (!cells.empty() && !item.text.isEmpty())
                    cells.back().text += QLatin1Char(' ') + item.text;
                continue;
            }
            if (left > cursor + 0.5)
                cells.push_back(Cell{cursor, left, nullptr, {}});
            cells.push_back(Cell{left, right, &item, item.text});
            cursor = right;
        }
        return cells;
    }

    QByteArray cellBorders(const Item &item)
    {
        QByteArray out;
        // Each border's width is at least 1 twip, so a zero pen width still shows a line.
        const QByteArray style = "\\brdrs\\brdrw" + number(std::max(1, twips(item.penWidth)))
                                 + "\\brdrcf" + number(colourIndex(item.frameColor));
        if (item.frame & Qt::TopEdge)
            out += "\\clbrdrt" + style;
        if (item.frame & Qt::LeftEdge)
            out += "\\clbrdrl" + style;
        if (item.frame & Qt::BottomEdge)
            out += "\\clbrdrb" + style;
        if (item.frame & Qt::RightEdge)
            out += "\\clbrdrr" + style;
        return out;
    }

    // Lines with no cells give no output.
    QByteArray row(const TextLine &line)
    {
        const std::vector<Cell> cells = cellsOf(line);
        if (cells.empty())
            return {};
        // The row height spans from the highest top to the lowest bottom of the line's items.
        qreal top = line.cells.front().rect.top();
        qreal bottom = line.cells.front().rect.bottom();
        for (const Item &item : line.cells) {
            top = std::min(top, item.rect.top());
            bottom = std::max(bottom, item.rect.bottom());
        }
        QByteArray out = "\\trowd\\trgaph28\\trleft0\\trrh" + number(twips(bottom - top)) + "\n";
        for (const Cell &cell : cells) {
            // Fillers take the line's background; an item's own valid fill overrides it.
            QColor fill = line.background;
            if (cell.item) {
                if (cell.item->fill.isValid())
                    fill = cell.item->fill;
                out += cellBorders(*cell.item);
            }
            if (fill.isValid())
                out += "\\clcbpat" + number(colourIndex(fill));
            // In RTF a cell is defined by its right edge, and its left edge follows from the cell
            // before it.
            out += "\\cellx" + number(twips(cell.right)) + "\n";
        }
        for (const Cell &cell : cells) {
            out += "\\pard\\intbl";
            if (cell.item) {
                const Item &item = *cell.item;
                // Centre is tested before right.
                if (item.alignment & Qt::AlignHCenter)
                    out += "\\qc";
                else if (item.alignment & Qt::AlignRight)
                    out += "\\qr";
                else
                    out += "\\ql";
                // RTF font sizes are in half-points, so 10 pt is written as 20.
                out += "{\\f" + number(fontIndex(item.font.family)) + "\\fs"
                       + number(std::lround(item.font.pointSize * 2)) + "\\cf" + number(colourIndex(item.color));
                if (item.font.bold)
                    out += "\\b";
                if (item.font.italic)
                    out += "\\i";
                if (item.font.underline)
                    out += "\\ul";
                out += " " + rtfText(cell.text) + "}";
            }
            out += "\\cell\n";
        }
        out += "\\row\n";
        return out;
    }

    const PagedReport &m_report;
    QStringList m_fonts;
    QList<QColor> m_colours;
};

} // namespace

QByteArray rtfText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20 || u == 0x7f) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + "?";
        }
    }
    return out;
}

QByteArray reportToRtf(const PagedReport &report)
{
    return RtfWriter(report).write();
}

} // namespace reports
