/*
 * Sets a laid-out report as plain text. For each line of texts on a page, rowLines puts every
 * non-blank cell at a character column worked out from its distance in millimetres from the left
 * margin. It wraps the cell to its own width with wrapText and merges the cells' wrapped lines
 * into as many output rows as the tallest cell needs. reportToText does this for every page, ends
 * each row with a newline and puts a form feed between pages.
 */
#include "TextExporter.h"

#include "PageLines.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

struct TextCell {
    int column = 0;
    int width = 1;
    Qt::Alignment alignment;
    QStringList lines;
};

// Pads on the left only: right alignment gets all the spare room, centring gets half of it rounded
// down (width 10, text of 4 characters: 3 blanks). Room on the right is left to the next cell's
// padding or to the final trim.
QString aligned(const QString &text, int width, Qt::Alignment alignment)
{
    const int room = width - int(text.size());
    if (room <= 0)
        return text;
    if (alignment & Qt::AlignRight)
        return QString(room, QLatin1Char(' ')) + text;
    if (alignment & Qt::AlignHCenter)
        return QString(room / 2, QLatin1Char(' ')) + text;
    return text;
}

QStringList rowLines(const TextLine &line, qreal origin, qreal mmPerChar)
{
    std::vector<TextCell> cells;
    int height = 0;
    for (const Item &item : line.cells) {
        if (item.text.trimmed().isEmpty())
            continue;
        TextCell cell;
        // Columns count from the left margin: a text at 30 mm, with a 10 mm margin and 2 mm per
        // character, starts at column 10. A text left of the margin is clamped to column 0.
        cell.column = std::max(0, int(std::lround((item.rect.left() - origin) / mmPerChar)));
        // Floored, so a 9 mm cell at 2 mm per character holds 4 characters; never less than 1, so
        // wrapText always has room.
        cell.width = std::max(1, int(std::floor(item.rect.width() / mmPerChar)));
        cell.alignment = item.alignment;
        cell.lines = wrapText(item.text, cell.width);
        height = std::max(height, int(cell.lines.size()));
        cells.push_back(std::move(cell));
    }
    QStringList out;
    for (int k = 0; k < height; ++k) {
        QString text;
        for (const TextCell &cell : cells) {
            if (k >= cell.lines.size())
                continue;
            int at = cell.column;
            if (text.size() > at)
                at = int(text.size()) + 1; // a wider text before it: keep them apart
            text = text.leftJustified(at, QLatin1Char(' '));
            text += aligned(cell.lines.at(k), cell.width, cell.alignment);
        }
        // Padding and the texts' own blanks are trimmed, so each row ends at its last visible
        // character.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out << text;
    }
    return out;
}

} // namespace

QStringList wrapText(const QString &text, int width)
{
    width = std::max(1, width);
    QStringList out;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        while (rest.size() > width) {
            // The search from index width finds a blank at most width characters in, so the piece
            // before it fits ("abc def" at width 5: cut 3, "abc" then "def"). With no blank, or
            // one only at index 0, the text is cut hard at width, and the loop still moves on.
            int cut = int(rest.lastIndexOf(QLatin1Char(' '), width));
            if (cut <= 0) {
                out << rest.left(width);
                rest = rest.mid(width);
            } else {
                out << rest.left(cut);
                rest = rest.mid(cut + 1);
            }
        }
        out << rest;
    }
    return out;
}

QString reportToText(const PagedReport &report, qreal mmPerChar)
{
    const qreal origin = report.format.margins.left();
    QString out;
    for (size_t p = 0; p < report.pages.size(); ++p) {
        if (p > 0)
            out += QLatin1Char('\f');
        for (const TextLine &line : textLines(report.pages[p]))
            for (const QString &text : rowLines(line, origin, mmPerChar))
                out += text + QLatin1Char('\n');
    }
    return out;
}

} // namespace reports
