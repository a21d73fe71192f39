/*
 * Supplies the tool bar's icons: toolIcon tries each desktop theme name that themeNames lists for
 * a picture and, when the theme has none of them, paints the picture with drawToolPicture. Each
 * drawing is made on a 48-pixel square from a few shared colours and helper shapes, and is scaled
 * only when another size is asked for. Each icon holds a normal pixmap and a greyed, faded copy
 * for the disabled state.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 48;

// Names come in order of preference, and toolIcon stops at the first one the theme has; an unknown
// value gives an empty list, so only the drawing is used.
QStringList themeNames(ToolPicture picture)
{
    switch (picture) {
    case ToolPicture::Exit:
        return {QStringLiteral("application-exit")};
    case ToolPicture::Timetable:
        return {QStringLiteral("x-office-calendar"), QStringLiteral("appointment-new")};
    case ToolPicture::Distribution:
        return {QStringLiteral("x-office-spreadsheet")};
    case ToolPicture::Trainers:
        return {QStringLiteral("system-users")};
    case ToolPicture::RoomOccupancy:
        return {QStringLiteral("go-home"), QStringLiteral("user-home")};
    case ToolPicture::TrainerOccupancy:
        return {QStringLiteral("appointment-soon")};
    }
    return {};
}

const QColor kInk(0x1c, 0x3c, 0x78);
const QColor kPaper(0xf4, 0xf7, 0xfc);
const QColor kAccent(0x4f, 0x8f, 0xd8);

void drawSheet(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 3, 3);
}

// Draws only the inner lines, one fewer than the columns and one fewer than the rows: for a
// 36-wide rect at x 6 with 4 columns the lines fall at x 15, 24 and 33.
void drawGrid(QPainter &p, const QRectF &r, int columns, int rows)
{
    p.setPen(QPen(kInk, 1));
    for (int c = 1; c < columns; ++c)
        p.drawLine(QPointF(r.left() + r.width() * c / columns, r.top()), QPointF(r.left() + r.width() * c / columns, r.bottom()));
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * i / rows), QPointF(r.right(), r.top() + r.height() * i / rows));
}

// The body starts 8*scale below the head's centre, leaving a 2*scale gap under the head of radius
// 6*scale; no outline is drawn.
void drawPerson(QPainter &p, QPointF head, qreal scale, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(head, 6 * scale, 6 * scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(head.x() - 10 * scale, head.y() + 8 * scale, 20 * scale, 14 * scale), 6 * scale,
                        6 * scale);
    p.drawPath(body);
}

void drawClock(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    // Both hands start at the centre: one goes up to 0.65 of the radius, the other goes right to
    // half of it.
    p.drawLine(centre, centre + QPointF(0, -radius * 0.65));
    p.drawLine(centre, centre + QPointF(radius * 0.5, 0));
}

} // namespace

QPixmap drawToolPicture(ToolPicture picture, int size)
{
    // Always painted at 48 pixels so the fixed coordinates below fit; any other size is scaled
    // from this at the end.
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ToolPicture::Exit: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x20, 0x20));
        p.drawEllipse(QRectF(6, 6, 36, 36));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 17), QPointF(31, 31));
        p.drawLine(QPointF(31, 17), QPointF(17, 31));
        break;
    }
    case ToolPicture::Timetable: {
        const QRectF sheet(6, 8, 36, 34);
        drawSheet(p, sheet);
        p.fillRect(QRectF(7, 9, 34, 8), kAccent);
        // The grid starts under the header band, so no grid line crosses it.
        drawGrid(p, QRectF(6, 17, 36, 25), 4, 3);
        break;
    }
    case ToolPicture::Distribution: {
        const QRectF sheet(6, 6, 36, 36);
        drawSheet(p, sheet);
        drawGrid(p, sheet, 3, 5);
        // Filled after the grid, so the band covers the grid lines that fall inside it.
        p.fillRect(QRectF(7, 7, 34, 6), kAccent);
        break;
    }
    case ToolPicture::Trainers:
        drawPerson(p, QPointF(31, 15), 1.0, kAccent);
        // Drawn second and slightly larger, so this figure lies over part of the first.
        drawPerson(p, QPointF(19, 19), 1.1, kInk);
        break;
    case ToolPicture::RoomOccupancy: {
        QPainterPath house;
        house.moveTo(24, 6);
        house.lineTo(42, 22);
        house.lineTo(6, 22);
        house.closeSubpath();
        p.setPen(QPen(kInk, 2));
        p.setBrush(kAccent);
        p.drawPath(house);
        p.setBrush(kPaper);
        p.drawRect(QRectF(10, 22, 28, 20));
        p.setBrush(kInk);
        p.drawRect(QRectF(20, 30, 8, 12));
        break;
    }
    case ToolPicture::TrainerOccupancy:
        drawPerson(p, QPointF(17, 14), 1.0, kInk);
        drawClock(p, QPointF(32, 32), 11);
        break;
    }
    // The painter is ended before the pixmap is copied or scaled.
    p.end();
    return size == kSize ? pixmap : pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon toolIcon(ToolPicture picture)
{
    QIcon themed;
    for (const QString &name : themeNames(picture)) {
        themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            break;
    }
    // A themed icon is also taken at 48 pixels, so both sources give a base image of the same
    // size.
    const QPixmap normal = themed.isNull() ? drawToolPicture(picture, kSize) : themed.pixmap(kSize, kSize);
    // Greyed and faded, so a disabled entry is plainly out of reach.
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // The grey level is squeezed into 160..223, so black becomes 160 and white 223; alpha
            // is cut to two fifths, so 255 becomes 102.
            const int g = 160 + qGray(line[x]) / 4;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 5);
        }
    }
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}
