/*
 * Shows one report page on a white sheet whose size comes from the page format, the screen's
 * logical resolution and the zoom factor. setPage and setZoom both resize the widget to its size
 * hint and schedule a repaint, and paintEvent hands the page to paintPage at the same scale.
 */
#include "PreviewPageView.h"

#include "PainterRenderer.h"

#include <QPainter>

namespace reports {

PreviewPageView::PreviewPageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagina"));
    setAutoFillBackground(false);
}

void PreviewPageView::setPage(const Page *page, const PageFormat &format)
{
    m_page = page;
    m_format = format;
    resize(sizeHint());
    update();
}

void PreviewPageView::setZoom(qreal factor)
{
    // Out-of-range factors are clamped: 20 becomes 8 and 0 becomes 0.1.
    m_zoom = qBound<qreal>(0.1, factor, 8.0);
    resize(sizeHint());
    update();
}

QSizeF PreviewPageView::sheetSize(qreal factor) const
{
    // Logical pixels per millimetre times the zoom: at 96 dpi and zoom 1 a 210 mm width gives
    // about 794 pixels.
    return m_format.pageSize() * (logicalDpiX() / 25.4 * factor);
}

QSize PreviewPageView::sizeHint() const
{
    return sheetSize(m_zoom).toSize();
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page)
        paintPage(painter, *m_page, logicalDpiX() / 25.4 * m_zoom);
}

} // namespace reports
