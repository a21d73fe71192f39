#pragma once
// The sheet shown by the preview: one page painted at a zoom factor.

#include "ReportPages.h"

#include <QWidget>

namespace reports {

class PreviewPageView final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageView(QWidget *parent = nullptr);

    // The page is not owned and must outlive the view (or be replaced).
    void setPage(const Page *page, const PageFormat &format);
    void setZoom(qreal factor);
    qreal zoom() const { return m_zoom; }
    // The sheet's size in pixels at the given zoom factor.
    QSizeF sheetSize(qreal factor) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Page *m_page = nullptr;
    PageFormat m_format;
    qreal m_zoom = 1.0;
};

} // namespace reports
