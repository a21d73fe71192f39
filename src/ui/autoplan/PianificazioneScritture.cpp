// What the form writes: "Accetta" (the proposal's days through the day
// save), "Annulla l'ultima pianificazione", and what follows them (the
// day editor told, the timetable print offered).

#include "PianificazioneForm.h"

#include "FbError.h"
#include "PlanWorker.h"
#include "PlanningRecord.h"
#include "PlanningReports.h"
#include "ProposalCalendar.h"
#include "ProposalDays.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

using namespace timetable::autoplan;

namespace {

// This is the prefix of every database failure notice in this file; the error's own text follows
// after the line break.
const QString kFailed = QStringLiteral("Operazione non effettuabile!\r");

// The bar moves and the form repaints while the days are written; nothing
// the user does is taken meanwhile.
void showProgress(QProgressBar *bar, int done, int total)
{
    // The maximum is at least 1, so a total of zero still gives the bar a usable range.
    bar->setMaximum(std::max(total, 1));
    bar->setValue(done);
    // The form repaints without going back to the event loop, and user input is excluded, so no
    // click reaches the form while the days are being written.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

timetable::Id PianificazioneForm::giornoTenuto() const
{
    return m_heldDay ? m_heldDay() : timetable::Id{};
}

void PianificazioneForm::btn_accettaClick()
{
    // Nothing is saved while searching, after an acceptance, or for a proposal without lessons;
    // m_accepted keeps a second click from saving the same days twice.
    if (m_worker->running() || m_accepted || !m_problem || !m_proposal || m_proposal->lessons.isEmpty())
        return;
    if (dm->chiedi(planform::acceptQuestion(*m_proposal)) != QLatin1String("S"))
        return;
    setComputing(true);
    // The days are written one by one to the end: nothing stops or closes the form meanwhile.
    btn_interrompi->setEnabled(false);
    btn_chiudi->setEnabled(false);
    prb_calcolo->setValue(0);
    lbl_stato->setText(QStringLiteral("Salvataggio dei giorni in corso…"));
    Acceptance accepted;
    QString failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The held day goes to acceptProposal so that its lock can be taken again after writing;
        // each day written reports done and total to the bar.
        accepted = acceptProposal(*dm, *m_problem, *m_proposal, giornoTenuto(),
                                  [this](int done, int total) { showProgress(prb_calcolo, done, total); });
    } catch (const fb::Error &e) {
        failure = kFailed + e.text();
    }
    QGuiApplication::restoreOverrideCursor();
    // showProgress set the maximum to the day count; it is put back to 100 here.
    prb_calcolo->setMaximum(100);
    btn_chiudi->setEnabled(true);
    // m_accepted is set only on success, so after a failed save the same proposal can be accepted
    // again.
    m_accepted = failure.isEmpty();
    setComputing(false);
    if (!failure.isEmpty()) {
        lbl_stato->setText(QStringLiteral("Salvataggio non riuscito."));
        dm->messaggio(failure);
        return;
    }
    lbl_stato->setText(QStringLiteral("Proposta accettata: %1 giorni salvati, %2 non salvati.")
                           .arg(accepted.saved.size())
                           .arg(accepted.refused.size()));
    // The lists behind the message already show what was saved.
    dopoScritture(accepted.saved);
    // The report lists each refused day with its notice; the print hint is added only when at
    // least one day was saved.
    QString report = planform::acceptanceReport(accepted);
    if (!accepted.saved.isEmpty())
        report += QStringLiteral("\r\r\"Stampa orario\" apre le stampe dell'orario del corso sul periodo pianificato.");
    dm->messaggio(report);
}

void PianificazioneForm::btn_annulla_pianificazioneClick()
{
    // The last planning is read first so the question can give its date and day count, and so a
    // missing record is told rather than asked about.
    std::optional<QPair<QDateTime, int>> last;
    try {
        last = lastPlanning(*dm);
    } catch (const fb::Error &e) {
        dm->messaggio(kFailed + e.text());
        return;
    }
    if (!last) {
        dm->messaggio(QStringLiteral("Non c'è una pianificazione da annullare."));
        // The label and button are brought up to date, since they showed a planning that is no
        // longer recorded.
        aggiornaUltimaPianificazione();
        return;
    }
    if (dm->chiedi(planform::undoQuestion(*last), DefaultAnswer::No) != QLatin1String("S"))
        return;
    PlanningUndo undo;
    setComputing(true);
    btn_interrompi->setEnabled(false);
    btn_chiudi->setEnabled(false);
    lbl_stato->setText(QStringLiteral("Annullamento dell'ultima pianificazione in corso…"));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        undo = undoLastPlanning(*dm, giornoTenuto(),
                                [this](int done, int total) { showProgress(prb_calcolo, done, total); });
    } catch (const fb::Error &e) {
        failure = kFailed + e.text();
    }
    QGuiApplication::restoreOverrideCursor();
    prb_calcolo->setMaximum(100);
    prb_calcolo->setValue(0);
    btn_chiudi->setEnabled(true);
    // On failure the proposal shown is kept; only success drops it below.
    if (!failure.isEmpty()) {
        setComputing(false);
        lbl_stato->setText(QStringLiteral("Annullamento non riuscito."));
        dm->messaggio(failure);
        return;
    }
    lbl_stato->setText(QStringLiteral("Ultima pianificazione annullata: %1 giorni ripristinati, %2 lasciati.")
                           .arg(undo.restored.size())
                           .arg(undo.kept.size()));
    // The proposal shown was made before the days came back.
    dimenticaProposta();
    // Cleared together with the proposal, so Stampa orario does nothing until a new proposal is
    // accepted.
    m_accepted = false;
    dopoScritture(undo.restored);
    setComputing(false);
    dm->messaggio(planform::undoReport(undo));
}

void PianificazioneForm::btn_stampa_orarioClick()
{
    if (!m_accepted || !m_problem)
        return;
    qint64 course = m_calendar->shownCourse();
    // When the calendar shows no course, the first course of the problem is printed.
    if (!course && !m_problem->courses.isEmpty())
        course = m_problem->courses.first().id;
    // The period is read before accept() closes the form, so the signal carries the period of the
    // accepted problem.
    const QDate from = m_problem->from, to = m_problem->to;
    // The print opens in the timetable form, in place of this one.
    accept();
    emit stampaOrario(course, from, to);
}

void PianificazioneForm::dopoScritture(const QList<timetable::Day> &written)
{
    // These run even when nothing was written, so the distributions' hours and the last planning
    // label follow the database after every save or undo.
    aggiornaRipartizioni();
    aggiornaUltimaPianificazione();
    if (written.isEmpty())
        return;
    // The earliest date goes to the day editor, not the first in the list: days dated 5, 2 and 9
    // give first = 2.
    QDate first = written.first().date;
    for (const timetable::Day &day : written)
        first = std::min(first, day.date);
    emit giorniScritti(first);
}

void PianificazioneForm::aggiornaUltimaPianificazione()
{
    std::optional<QPair<QDateTime, int>> last;
    try {
        last = lastPlanning(*dm);
    } catch (const fb::Error &) {
        // Shown as nothing to take back; the button says why when pressed.
    }
    const QString text = planform::lastPlanningText(last);
    lbl_ultima_pianificazione->setText(text);
    btn_annulla_pianificazione->setToolTip(
        last ? text + QStringLiteral(" I giorni modificati da allora restano come sono.") : text);
    // The button is disabled both when nothing is recorded and while a search runs.
    btn_annulla_pianificazione->setEnabled(last.has_value() && !m_worker->running());
}
