/*
 * Runs the print preview dialog and the free functions around it. The constructor builds the
 * toolbar and scroll area, shows the first page and applies the zoom remembered in lastZoom. Every
 * zoom change, from the list or the slots, goes through chooseZoom: it stores the zoom in m_zoom
 * and lastZoom, applies it to the view and selects the matching list entry. Fitted zooms are
 * worked out again by eventFilter each time the scroll area is resized. showPreview hands the
 * dialog either to the presenter installed through setPreviewPresenter or to a modal exec.
 */
#include "ReportPreview.h"

#include "PreviewPageView.h"
#include "ReportExport.h"
#include "ReportPrinter.h"

#include "DialogService.h"
#include "ProgramPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace reports {

namespace {

// Fixed factors offered after the two fitted entries, as percentages.
const int zoomPercents[] = {50, 75, 100, 125, 150, 200};
// Each list entry stores its zoom's mode and factor under these roles, so zoomAt can rebuild the
// PreviewZoom and showZoomInList can compare it with m_zoom.
constexpr int zoomModeRole = Qt::UserRole;
constexpr int zoomFactorRole = Qt::UserRole + 1;

void addZoom(QComboBox *list, const QString &caption, const PreviewZoom &zoom)
{
    list->addItem(caption);
    list->setItemData(list->count() - 1, int(zoom.mode), zoomModeRole);
    list->setItemData(list->count() - 1, zoom.factor, zoomFactorRole);
}

PreviewZoom zoomAt(const QComboBox *list, int index)
{
    return {ZoomMode(list->itemData(index, zoomModeRole).toInt()),
            list->itemData(index, zoomFactorRole).toDouble()};
}

// One zoom shared by every preview in the process. It starts as a default PreviewZoom and is
// overwritten by each chooseZoom.
PreviewZoom &lastZoom()
{
    static PreviewZoom zoom;
    return zoom;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With auto-default off, Enter presses none of the dialog's buttons.
    b->setAutoDefault(false);
    return b;
}

// Scoped wait cursor: the destructor restores the cursor even when the guarded call throws.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

ReportPreview::ReportPreview(PagedReport report, QWidget *parent)
    : QDialog(parent), m_report(std::move(report))
{
    setObjectName(QStringLiteral("frm_anteprima"));
    setWindowTitle(QStringLiteral("Anteprima di stampa - ") + m_report.name);
    buildUi();
    resize(1100, 800); // when the user restores it from maximised
    setWindowState(windowState() | Qt::WindowMaximized);
    // showPage gives the view its page and format before applyZoom asks the view for the sheet
    // size. buildUi must already have created m_view and m_scroll.
    showPage(0);
    m_zoom = rememberedPreviewZoom();
    applyZoom();
    showZoomInList();
}

// Toolbar order: the navigation buttons around the page label, then the zoom list, a stretch, and
// print, save and close at the right.
void ReportPreview::buildUi()
{
    auto *bar = new QHBoxLayout;
    m_first = button(QStringLiteral("btn_prima_pagina"), QStringLiteral("|<"), this);
    m_previous = button(QStringLiteral("btn_pagina_precedente"), QStringLiteral("<"), this);
    m_next = button(QStringLiteral("btn_pagina_successiva"), QStringLiteral(">"), this);
    m_last = button(QStringLiteral("btn_ultima_pagina"), QStringLiteral(">|"), this);
    m_first->setToolTip(QStringLiteral("Prima pagina"));
    m_previous->setToolTip(QStringLiteral("Pagina precedente"));
    m_next->setToolTip(QStringLiteral("Pagina successiva"));
    m_last->setToolTip(QStringLiteral("Ultima pagina"));
    m_previous->setShortcut(QKeySequence(Qt::Key_PageUp));
    m_next->setShortcut(QKeySequence(Qt::Key_PageDown));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lbl_pagina"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmb_zoom"));
    addZoom(m_zoomBox, QStringLiteral("Larghezza pagina"), {ZoomMode::PageWidth});
    addZoom(m_zoomBox, QStringLiteral("Pagina intera"), {ZoomMode::WholePage});
    for (int percent : zoomPercents)
        addZoom(m_zoomBox, QStringLiteral("%1%").arg(percent), {ZoomMode::Factor, percent / 100.0});
    auto *printButton = button(QStringLiteral("btn_stampa"), QStringLiteral("Stampa"), this);
    auto *saveButton = button(QStringLiteral("btn_salva"), QStringLiteral("Salva..."), this);
    auto *closeButton = button(QStringLiteral("btn_chiudi"), QStringLiteral("Chiudi"), this);

    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_previous),
                       static_cast<QWidget *>(m_pageLabel), static_cast<QWidget *>(m_next),
                       static_cast<QWidget *>(m_last), static_cast<QWidget *>(m_zoomBox)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(saveButton);
    bar->addWidget(closeButton);

    // No parent is given here because setWidget hands ownership of the view to the scroll area.
    m_view = new PreviewPageView;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scr_pagina"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_view);
    // Lets eventFilter see the scroll area's resizes so fitted zooms can follow the window.
    m_scroll->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, &ReportPreview::firstPage);
    connect(m_previous, &QPushButton::clicked, this, &ReportPreview::previousPage);
    connect(m_next, &QPushButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QPushButton::clicked, this, &ReportPreview::lastPage);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means no entry is selected, and it has no zoom to apply.
        if (index >= 0)
            chooseZoom(zoomAt(m_zoomBox, index));
    });
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(saveButton, &QPushButton::clicked, this, &ReportPreview::saveAs);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

qreal ReportPreview::zoom() const
{
    return m_view->zoom();
}

// Out-of-range indexes are clamped, so nextPage on the last page stays put. For example, index 7
// on a 5-page report shows index 4. The view keeps a pointer into m_report.pages, which stays
// valid because the pages are never changed after construction.
void ReportPreview::showPage(int index)
{
    if (pageCount() == 0)
        return;
    m_current = qBound(0, index, pageCount() - 1);
    m_view->setPage(&m_report.pages[size_t(m_current)], m_report.format);
    updateState();
}

void ReportPreview::setZoom(qreal factor)
{
    chooseZoom({ZoomMode::Factor, factor});
}

void ReportPreview::setZoomMode(ZoomMode mode)
{
    // Switching to Factor freezes the factor currently shown, which may be a fitted one, instead
    // of reusing an older fixed factor.
    chooseZoom(mode == ZoomMode::Factor ? PreviewZoom{mode, zoom()} : PreviewZoom{mode});
}

void ReportPreview::chooseZoom(const PreviewZoom &zoom)
{
    m_zoom = zoom;
    // Stored for the next preview opened in this run as well as this one.
    rememberPreviewZoom(zoom);
    applyZoom();
    showZoomInList();
}

void ReportPreview::applyZoom()
{
    if (m_zoom.mode == ZoomMode::Factor) {
        m_view->setZoom(m_zoom.factor);
        return;
    }
    // Fitted modes start from the sheet's size at factor 1. They also pass the viewport size the
    // scroll area can offer and the width of a vertical scroll bar, for fittedZoom to take into
    // account.
    m_view->setZoom(fittedZoom(m_zoom.mode, m_view->sheetSize(1.0), m_scroll->maximumViewportSize(),
                               m_scroll->verticalScrollBar()->sizeHint().width()));
}

void ReportPreview::showZoomInList()
{
    // The last matching entry wins. When no entry matches, for example after setZoom(0.9), the
    // index stays -1 and the list shows no selection.
    int shown = -1;
    for (int i = 0; i < m_zoomBox->count(); ++i)
        if (zoomAt(m_zoomBox, i) == m_zoom)
            shown = i;
    // Signals are blocked so that selecting the entry does not run chooseZoom again through
    // currentIndexChanged.
    const QSignalBlocker quiet(m_zoomBox);
    m_zoomBox->setCurrentIndex(shown);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll area has its new size before it handles the event.
    if (watched == m_scroll && event->type() == QEvent::Resize && m_zoom.mode != ZoomMode::Factor)
        applyZoom();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::updateState()
{
    // The label counts from 1. On the first of 3 pages it reads "Pagina 1 di 3", and first and
    // previous are disabled.
    m_pageLabel->setText(QStringLiteral("Pagina %1 di %2").arg(m_current + 1).arg(pageCount()));
    m_first->setEnabled(m_current > 0);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current + 1 < pageCount());
    m_last->setEnabled(m_current + 1 < pageCount());
}

void ReportPreview::print()
{
    // The printer gets the report's paper before the dialog opens, so the dialog shows that paper.
    // The page range the user may enter is limited to 1 through pageCount.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, m_report);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The wait cursor lasts until the function returns, so it also covers the error message.
    WaitCursor wait;
    if (!printReport(printer, m_report))
        dialogs().error(QStringLiteral("Stampa non riuscita: stampante non disponibile."));
}

bool ReportPreview::saveAs()
{
    const QString folder = quadrivoPath(QStringLiteral("Documenti"));
    // The folder is created so the save dialog can open in it even when it does not exist yet.
    QDir().mkpath(folder);
    const std::optional<QString> chosen =
        dialogs().saveFileName(QStringLiteral("Salva con nome"), folder,
                               proposedFileName(m_report.name) + QStringLiteral(".pdf"), exportFilter());
    // A cancelled dialog and an empty name are treated alike, as a cancel.
    if (!chosen || chosen->isEmpty())
        return false;
    QString fileName = *chosen;
    std::optional<ExportFormat> format = formatForFileName(fileName);
    // A name whose extension has no known format gets ".pdf" appended. For example, "vendite"
    // becomes "vendite.pdf" and "a.xyz" becomes "a.xyz.pdf".
    if (!format) {
        format = ExportFormat::Pdf;
        fileName += QStringLiteral(".pdf");
    }
    QString error;
    bool saved = false;
    {
        WaitCursor wait;
        saved = exportReport(m_report, fileName, *format, &error);
    }
    if (!saved)
        dialogs().error(error);
    return saved;
}

namespace {

// The presenter is empty by default, and showPreview then runs the dialog modally.
PreviewPresenter &presenter()
{
    static PreviewPresenter current;
    return current;
}

} // namespace

PreviewZoom rememberedPreviewZoom()
{
    return lastZoom();
}

void rememberPreviewZoom(const PreviewZoom &zoom)
{
    lastZoom() = zoom;
}

PreviewPresenter setPreviewPresenter(PreviewPresenter replacement)
{
    // The old presenter is moved out before the new one is stored, so the caller can put it back
    // later.
    PreviewPresenter previous = std::move(presenter());
    presenter() = std::move(replacement);
    return previous;
}

void showPreview(const PagedReport &report, QWidget *parent)
{
    // The constructor takes the report by value, so the dialog works on its own copy.
    ReportPreview preview(report, parent);
    if (presenter())
        presenter()(preview);
    else
        preview.exec();
}

// Drops the characters listed here, plus control characters, then trims the result and strips
// leading dots. For example, "  Q3: vendite/estero " becomes "Q3 venditeestero", and ".." leaves
// nothing, so the name is "Report".
QString proposedFileName(const QString &reportName)
{
    QString name;
    for (QChar c : reportName)
        if (!QStringLiteral("\\/:*?\"<>|").contains(c) && c.unicode() >= 0x20)
            name += c;
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

} // namespace reports
