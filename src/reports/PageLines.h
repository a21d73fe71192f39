#pragma once
// The texts of a page read as lines of cells, for the exporters that write
// flowing text (RTF, plain text): within each band, text items that overlap
// vertically make one line, ordered left to right. Lines of different bands
// never merge.

#include "ReportPages.h"

namespace reports {

struct TextLine {
    QColor background;       // the band's
    std::vector<Item> cells; // text items, left to right (page coordinates)
};

std::vector<TextLine> textLines(const Page &page);

} // namespace reports
