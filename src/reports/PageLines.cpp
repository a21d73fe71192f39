/*
 * Groups each band's text items into lines: sorted by top, an item joins the current line while
 * its top lies above the lowest bottom reached so far, and otherwise starts a new line; each line
 * is finally sorted left to right.
 */
#include "PageLines.h"

#include <algorithm>

namespace reports {

namespace {

constexpr qreal epsilon = 0.01;

bool byTop(const Item &a, const Item &b) { return a.rect.top() < b.rect.top(); }
bool byLeft(const Item &a, const Item &b) { return a.rect.left() < b.rect.left(); }

} // namespace

std::vector<TextLine> textLines(const Page &page)
{
    std::vector<TextLine> lines;
    for (const PlacedBand &band : page.bands) {
        std::vector<Item> texts;
        for (const Item &item : band.items)
            if (item.kind == ItemKind::Text)
                texts.push_back(item);
        // The stable sort keeps the band's order among items with the same top.
        std::stable_sort(texts.begin(), texts.end(), byTop);

        const size_t firstOfBand = lines.size();
        qreal lineBottom = 0;
        for (const Item &item : texts) {
            // Items spanning 0–6 and 3–9 share a line whose bottom becomes 9; an item whose top is
            // 9, or within epsilon above it, opens the next line.
            if (lines.size() == firstOfBand || item.rect.top() >= lineBottom - epsilon) {
                lines.push_back(TextLine{band.background, {}});
                lineBottom = item.rect.bottom();
            }
            lines.back().cells.push_back(item);
            lineBottom = std::max(lineBottom, item.rect.bottom());
        }
    }
    for (TextLine &line : lines)
        std::stable_sort(line.cells.begin(), line.cells.end(), byLeft);
    return lines;
}

} // namespace reports
