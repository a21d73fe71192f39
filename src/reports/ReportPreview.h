#pragma once
// The print preview: one page at a time with zoom and page navigation,
// "Stampa" through the system's print dialog, "Salva" as PDF, HTML, RTF or
// text through the dialogs service (so tests can answer the file dialog).
// It opens maximised with the zoom last chosen in this run of the program,
// at first the page's width. No button is pressed by Enter; Esc closes it.

#include "PreviewZoom.h"
#include "ReportPages.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace reports {

class PreviewPageView;

class ReportPreview final : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(PagedReport report, QWidget *parent = nullptr);

    const PagedReport &report() const { return m_report; }
    int currentPage() const { return m_current; } // from 0
    int pageCount() const { return m_report.pageCount(); }
    qreal zoom() const; // the factor the page is shown at, fitted or not
    ZoomMode zoomMode() const { return m_zoom.mode; }

public slots:
    void showPage(int index);
    void firstPage() { showPage(0); }
    void previousPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage() { showPage(pageCount() - 1); }
    // A fixed factor; the zoom list shows it when it is one of its own.
    void setZoom(qreal factor);
    // Fits the page to the window, now and whenever the window changes;
    // ZoomMode::Factor keeps the current factor fixed.
    void setZoomMode(ZoomMode mode);
    // Asks for a printer and prints the chosen pages.
    void print();
    // Asks for a file name and writes the report in the format of its
    // extension (PDF when it has none of the four). False when cancelled
    // or failed; a failure is reported through the dialogs service.
    bool saveAs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void updateState();
    void chooseZoom(const PreviewZoom &zoom);
    void applyZoom();
    void showZoomInList();

    PagedReport m_report;
    int m_current = 0;
    PreviewZoom m_zoom;
    PreviewPageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};

// Shows a report's preview through the current presenter: by default the
// dialog runs modally and this returns when it is closed. Tests install a
// presenter of their own to look at the preview (its report, its buttons)
// without blocking; setPreviewPresenter returns the one it replaces, and
// an empty function restores the default.
using PreviewPresenter = std::function<void(ReportPreview &)>;
PreviewPresenter setPreviewPresenter(PreviewPresenter presenter);
void showPreview(const PagedReport &report, QWidget *parent = nullptr);

// The zoom the next preview opens with: the last one chosen in any preview
// of this run. Tests set it to start from a known zoom.
PreviewZoom rememberedPreviewZoom();
void rememberPreviewZoom(const PreviewZoom &zoom);

// The name proposed by "Salva": the report's name without the characters
// a file name cannot hold ("Report" when nothing is left), no extension.
QString proposedFileName(const QString &reportName);

} // namespace reports
