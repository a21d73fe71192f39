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
    m_zoom = qBound<qreal>(0.1, factor, 8.0);
    resize(sizeHint());
    update();
}

qreal PreviewPageView::pixelsPerMm() const
{
    return logicalDpiX() / 25.4 * m_zoom;
}

QSize PreviewPageView::sizeHint() const
{
    return (m_format.pageSize() * pixelsPerMm()).toSize();
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page)
        paintPage(painter, *m_page, pixelsPerMm());
}

} // namespace reports
