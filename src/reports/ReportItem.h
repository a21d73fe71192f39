#pragma once
// The things a band holds: texts, lines, boxes and pictures. Positions are
// in millimetres from the band's top-left corner (the left margin of the
// page); font sizes in points. A before-print callback may change any field
// of an item of the band it receives.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

namespace reports {

// The prints' font: a metric-compatible sans that the program's install
// brings (fonts-liberation2), named explicitly so that a report lays out
// the same whatever other fonts a machine has.
inline const QString kReportFontFamily = QStringLiteral("Liberation Sans");

struct FontSpec {
    QString family = kReportFontFamily;
    qreal pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec &) const = default;
};

enum class ItemKind { Text, Line, Box, Image };

inline constexpr Qt::Edges AllEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

struct Item {
    ItemKind kind = ItemKind::Text;
    QString name;  // how callbacks and tests find it
    QRectF rect;   // text, box and image
    QLineF line;   // line items only
    bool visible = true;

    // Text: a fixed text, or the value of a data field of the band's row.
    QString text;
    QString field;
    // When set, "{page}" and "{pages}" in the text become the page number and
    // the page count once the whole report is laid out.
    bool pageNumbers = false;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    qreal padding = 0.5; // space between the rectangle and the text

    QColor color = Qt::black;      // text or line colour
    QColor fill;                   // background; invalid means none
    Qt::Edges frame;               // framed sides of a text or box
    QColor frameColor = Qt::black;
    qreal penWidth = 0.2;          // frames and lines

    QImage image;
    bool keepAspect = false;       // otherwise the picture fills its rectangle

    static Item makeText(const QString &name, const QRectF &rect, const QString &text = {});
    static Item makeField(const QString &name, const QRectF &rect, const QString &field);
    static Item makeLine(const QString &name, const QPointF &from, const QPointF &to);
    static Item makeBox(const QString &name, const QRectF &rect, const QColor &fill = {});
    static Item makeImage(const QString &name, const QRectF &rect, const QImage &image = {});

    // Small setters for building layouts in one expression.
    Item &bold(bool on = true) { font.bold = on; return *this; }
    Item &italic(bool on = true) { font.italic = on; return *this; }
    Item &underline(bool on = true) { font.underline = on; return *this; }
    Item &size(qreal points) { font.pointSize = points; return *this; }
    Item &align(Qt::Alignment a) { alignment = a; return *this; }
    Item &wrap(bool on = true) { wordWrap = on; return *this; }
    Item &framed(Qt::Edges sides = AllEdges) { frame = sides; return *this; }
    Item &filled(const QColor &c) { fill = c; return *this; }
    Item &coloured(const QColor &c) { color = c; return *this; }
    Item &withPageNumbers() { pageNumbers = true; return *this; }
    Item &pen(qreal width) { penWidth = width; return *this; }
    Item &keepingAspect() { keepAspect = true; return *this; }

    // Where an item reaches down to, within its band.
    qreal bottom() const;
};

} // namespace reports
