/*
 * A vertical header that paints its normal section and then, on rows whose column text equals the
 * given value, the label's picture at the section's right edge. Each section is widened to make
 * room for the picture. The marks are read from the dataset's current rows at each paint, so they
 * follow any reopening.
 */
#include "MarkedRowsHeader.h"

#include "Dataset.h"

#include <QLabel>
#include <QPainter>

MarkedRowsHeader::MarkedRowsHeader(Dataset &dataset, const QLabel *picture, const QString &column,
                                   const QString &value, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent), m_dataset(dataset), m_picture(picture), m_column(column), m_value(value)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

bool MarkedRowsHeader::isMarked(int row) const
{
    const fb::Rows &rows = m_dataset.rows();
    const int column = rows.columnIndex(m_column);
    return column >= 0 && row >= 0 && row < rows.rowCount() && rows.value(row, column).toString() == m_value;
}

void MarkedRowsHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!isMarked(logicalIndex))
        return;
    const QPixmap pixmap = m_picture->pixmap();
    // the section's painting may leave a clip that excludes the cell
    painter->save();
    painter->setClipRect(rect);
    // The picture sits two pixels in from the right edge and is centred vertically: in a 20-pixel
    // section, a 12-pixel picture has its top 4 pixels down.
    painter->drawPixmap(rect.right() - pixmap.width() - 2, rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
    painter->restore();
}

QSize MarkedRowsHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // The picture's width plus 2 pixels on each side.
    size.rwidth() += m_picture->pixmap().width() + 4;
    return size;
}

QPixmap oreContigueMarker()
{
    // A 12×12 green disc with two white strokes from its centre, one up and one to the right.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawEllipse(0, 0, 12, 12);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(6, 6, 6, 2);
    p.drawLine(6, 6, 9, 6);
    p.end();
    return pixmap;
}
