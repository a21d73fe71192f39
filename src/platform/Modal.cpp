/*
 * Shows forms modally through showModal. A QDialog runs exec; any other widget runs a local event
 * loop that CloseWatcher ends when the widget is hidden or closed. With blocking turned off, the
 * form is only made application-modal and shown, and the call returns at once.
 */
#include "Modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

bool blockingMode = true;

// Ends a local event loop when the watched window is hidden or closed.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget *w, QEventLoop &loop) : m_loop(loop) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            m_loop.quit();
        // Returning false lets the hide or close event carry on to the widget.
        return false;
    }

private:
    QEventLoop &m_loop;
};

} // namespace

void setModalBlocking(bool blocking)
{
    blockingMode = blocking;
}

bool modalBlocking()
{
    return blockingMode;
}

void showModal(QWidget *form)
{
    if (!blockingMode) {
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(form)) {
        dialog->exec();
        return;
    }
    // The guard catches a form deleted while the loop runs, so modality is reset only on a live
    // widget.
    QPointer<QWidget> guard(form);
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    CloseWatcher watcher(form, loop);
    form->show();
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->setWindowModality(Qt::NonModal);
}
