#pragma once
// Where things sit on the two timetable sheets: A4 landscape with the first
// ten slots in 8 points, A3 landscape with all twelve in 11 points. Lengths
// in millimetres from the left margin. Either sheet holds the six working
// days of a week under its headings and the filter line.

#include "DaySlotColumns.h"
#include "PageFormat.h"
#include "TimetablePrintSettings.h"

#include <QString>

namespace timetable {

struct OrarioGeometry {
    reports::PageFormat format;
    int slotCount = 10;
    qreal fontSize = 8;      // first column, captions, slot texts
    qreal lineHeight = 3.15; // one line of a slot
    qreal firstLineTop = 0.6; // a day: above its first line
    qreal detailPadding = 1.2; // a day: above its first line and below its last
    qreal dayColumn = 20;    // weekday, date, course
    qreal captionColumn = 15; // "Materia" … "Co-Doc."
    qreal titleHeight = 6;   // the row of column titles, the filter line
    qreal logoWidth = 37, logoHeight = 22;
    qreal pageNumberWidth = 26;
    qreal footerHeight = 13;
    // Item names that differ between the two sheets.
    QString headingItem, secondaryItem, logo1Item, logo2Item;

    static OrarioGeometry of(PrintFormat format);

    qreal width() const { return format.contentWidth(); }
    qreal slotsLeft() const { return dayColumn + captionColumn; }
    qreal slotWidth() const { return (width() - slotsLeft()) / slotCount; }
    qreal slotLeft(int slot) const { return slotsLeft() + (slot - 1) * slotWidth(); } // slot from 1
    // A day: the printed texts of a slot (its time first), one line each.
    qreal detailHeight() const { return kPrintedSlotLines * lineHeight + detailPadding; }
    qreal lineTop(int line) const { return firstLineTop + line * lineHeight; } // line from 0
};

} // namespace timetable
