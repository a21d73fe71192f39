/*
 * Shows a cancellable progress dialog only for prints of at least kThreshold rows. step() updates
 * it, lets pending events run so that a click on "Annulla" is seen, and reports whether the user
 * cancelled.
 */
#include "PrintProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

PrintProgress::PrintProgress(QWidget *parent, int rows)
{
    // With fewer rows than kThreshold (e.g. 499 against 500), m_dialog stays null and every step()
    // returns true.
    if (rows < kThreshold)
        return;
    m_dialog = std::make_unique<QProgressDialog>(QStringLiteral("Preparazione della stampa..."),
                                                 QStringLiteral("Annulla"), 0, rows, parent);
    m_dialog->setWindowTitle(QStringLiteral("Stampa"));
    // Window-modal: the rest of the form waits, the dialog itself answers.
    m_dialog->setWindowModality(Qt::WindowModal);
    // The dialog shows at once and stays at its last value instead of hiding or resetting; it goes
    // away only when the unique_ptr deletes it.
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

PrintProgress::~PrintProgress() = default;

bool PrintProgress::step(int done, int total)
{
    if (!m_dialog)
        return true;
    m_dialog->setMaximum(total);
    m_dialog->setValue(done);
    // Without this call, the click on "Annulla" would not reach the dialog until the print loop
    // ended.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
