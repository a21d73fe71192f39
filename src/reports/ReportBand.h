#pragma once
// A band: a strip across the page with its items, printed once per page
// (headers, footers), once per row (details) or once per group or report.
// Before a band prints, its callback may fill texts, hide items, change
// colours, skip the band or ask for a new page. Changes a callback makes stay
// for the next printing of the same band within the same run, as in the
// banded designers (a colour switched for one course stays for its rows).

#include "ReportData.h"
#include "ReportItem.h"

#include <functional>
#include <vector>

namespace reports {

struct Band;
struct Report;

struct PrintContext {
    Report &report;  // this run's copy of the whole report
    Band &band;      // the band about to print
    RowRef row;      // detail: its row; group header: the group's first row; group
                     // footer: its last row; summary: the last row; page footer:
                     // the last row on the page; page and column header: none
    RowRange rows;   // group footer: the group's rows; summary: every row;
                     // page footer: the detail rows on this page; detail: its row
    int page = 0;    // the page being filled when the callback runs (from 1)

    bool newPage = false; // set: the band starts a new page (ignored on an empty page)
    bool print = true;    // clear: the band is skipped
};

using BandCallback = std::function<void(PrintContext &)>;

struct Band {
    QString name;
    qreal height = 0; // millimetres
    // Grow the band so that every text fits its width; items whose bottom
    // edge was the band's bottom edge (frames, rules, cells) grow with it.
    bool stretch = false;
    QColor background; // invalid means none
    std::vector<Item> items;
    BandCallback beforePrint;
    BandCallback afterPrint;

    Band() = default;
    Band(const QString &name, qreal height) : name(name), height(height) {}

    Band &add(const Item &item)
    {
        items.push_back(item);
        return *this;
    }
    // nullptr when the band has no item of that name.
    Item *find(const QString &itemName);
    const Item *find(const QString &itemName) const;
    // Throws ReportError when the band has no item of that name.
    Item &item(const QString &itemName);
};

} // namespace reports
