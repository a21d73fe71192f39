#pragma once
// Paper, orientation and margins of a report. Every length of the report
// engine is in millimetres; font sizes alone are in points.

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace reports {

enum class Paper { A4, A3 };
enum class Orientation { Portrait, Landscape };

struct PageFormat {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // left, top, right, bottom

    // Size of the sheet as printed (landscape swaps width and height).
    QSizeF pageSize() const;
    // The printable area inside the margins, in page coordinates.
    QRectF contentRect() const;
    qreal contentWidth() const { return contentRect().width(); }

    // The same page for Qt's printing and PDF classes, without margins: the
    // renderers paint the whole sheet and place the margins themselves.
    QPageLayout pageLayout() const;

    static PageFormat a4Landscape() { return {Paper::A4, Orientation::Landscape, {10, 10, 10, 10}}; }
    static PageFormat a3Landscape() { return {Paper::A3, Orientation::Landscape, {10, 10, 10, 10}}; }
};

} // namespace reports
