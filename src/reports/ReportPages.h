#pragma once
// The result of a layout: pages of placed bands, each with its items in
// page coordinates (millimetres from the sheet's top-left corner) and its
// texts resolved. Renderers and exporters read only this.

#include "PageFormat.h"
#include "ReportItem.h"

#include <QStringList>
#include <vector>

namespace reports {

struct PlacedBand {
    QString name;
    QRectF rect;
    QColor background;
    int row = -1; // index of the row the band printed for (in its own source), -1 for none
    std::vector<Item> items; // visible items only
};

struct Page {
    int number = 0; // from 1
    std::vector<PlacedBand> bands;

    // Texts of the page's text items in band and item order.
    QStringList texts() const;
    bool hasText(const QString &text) const { return texts().contains(text); }
    QStringList bandNames() const;
};

struct PagedReport {
    QString name;
    PageFormat format;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
};

} // namespace reports
