/*
 * Turns a print format into the measures and item names of the timetable sheet. A4 keeps the
 * struct's default sizes and sets only its own item names. Any other format gets A3 landscape with
 * twelve slots, 11-point type, taller lines, wider columns and the item names for the A3 sheet.
 */
#include "OrarioGeometry.h"

namespace timetable {

OrarioGeometry OrarioGeometry::of(PrintFormat format)
{
    OrarioGeometry g;
    if (format == PrintFormat::A4) {
        g.format = reports::PageFormat::a4Landscape();
        g.headingItem = QStringLiteral("q_ente");
        g.secondaryItem = QStringLiteral("q_ente_memo");
        g.logo1Item = QStringLiteral("q_logo");
        g.logo2Item = QStringLiteral("q_logo2");
        return g;
    }
    // Every format other than A4 ends up here, so it prints as A3.
    g.format = reports::PageFormat::a3Landscape();
    g.slotCount = 12;
    g.fontSize = 11;
    g.lineHeight = 4.9;
    g.firstLineTop = 1;
    g.detailPadding = 2.2;
    g.dayColumn = 27;
    g.captionColumn = 20;
    g.titleHeight = 7;
    g.pageNumberWidth = 32;
    g.footerHeight = 18;
    g.headingItem = QStringLiteral("q_ente_a3");
    g.secondaryItem = QStringLiteral("q_entea3_memo");
    g.logo1Item = QStringLiteral("q_logo_a3");
    g.logo2Item = QStringLiteral("q_logo2_a3");
    return g;
}

} // namespace timetable
