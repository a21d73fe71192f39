/*
 * DoubleClickImage is a centred QLabel that keeps the label's own double-click handling and then
 * emits doubleClicked. quadrivoEmblem paints a two-by-two grid of rounded squares on a transparent
 * pixmap.
 */
#include "MenuPictures.h"

#include <QMouseEvent>
#include <QPainter>

DoubleClickImage::DoubleClickImage(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
}

void DoubleClickImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler runs before the signal, so the label still processes the click as usual.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

QPixmap quadrivoEmblem(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // For size 100: gap 8, side 46, and squares at (0,0), (54,0), (0,54) and (54,54), with a
    // corner radius of 6. i % 2 gives the column and i / 2 the row. Colours 1 and 2 are the same
    // lighter blue, so the two off-diagonal squares match.
    const qreal gap = size * 0.08;
    const qreal side = (size - gap) / 2.0;
    const QColor colours[4] = {QColor(0x2f, 0x5c, 0xa8), QColor(0x4f, 0x8f, 0xd8), QColor(0x4f, 0x8f, 0xd8),
                               QColor(0x1c, 0x3c, 0x78)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF((i % 2) * (side + gap), (i / 2) * (side + gap), side, side), size * 0.06,
                          size * 0.06);
    }
    return pixmap;
}
