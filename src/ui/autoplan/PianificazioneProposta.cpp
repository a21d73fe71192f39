// "Proponi" and "Interrompi": the problem read in the GUI thread, the
// proposal computed on the worker's thread and shown when it ends.

#include "PianificazioneForm.h"

#include "CourseChoiceTable.h"
#include "DistributionChoiceTable.h"
#include "FbError.h"
#include "PlanInputChecks.h"
#include "PlanOptionsPanel.h"
#include "PlanPeriodFields.h"
#include "PlanWorker.h"
#include "ProposalCalendar.h"
#include "ProposalSummary.h"
#include "Tdm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

using namespace timetable::autoplan;

// A second click while a search runs does nothing, so no second worker starts and the problem it
// reads is never replaced mid-search.
void PianificazioneForm::btn_proponiClick()
{
    if (m_worker->running())
        return;
    planform::TypedChoices typed;
    typed.checkedCourses = int(m_courses->checkedCourses().size());
    typed.from = m_period->dal();
    typed.to = m_period->al();
    typed.minBlock = m_options->options().minBlock;
    typed.maxBlock = m_options->options().maxBlock;
    std::optional<QString> refusal = planform::refusalOf(typed);
    // The distribution counts are added only once the other choices pass, so a refusal about
    // courses, dates or lesson lengths comes first and the list is not read again for choices that
    // would be refused anyway; refusalOf then runs a second time with the counts filled in.
    if (!refusal) {
        // Checks or dates changed a moment ago: the list first, as it will be.
        if (ripartizioniSuperate())
            aggiornaRipartizioni();
        typed.listedDistributions = m_distributions->listed();
        typed.checkedDistributions = m_distributions->checkedCount();
        refusal = planform::refusalOf(typed);
    }
    if (refusal) {
        dm->messaggio(*refusal);
        return;
    }

    std::variant<PlanProblem, QString> loaded;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // request(true) includes the checked distributions; an fb::Error becomes a notice text
        // like the one loadPlanProblem itself can return, so the branch below shows both.
        loaded = loadPlanProblem(*dm, request(true), QDate::currentDate());
    } catch (const fb::Error &e) {
        loaded = QStringLiteral("Operazione non effettuabile!\r") + e.text();
    }
    QGuiApplication::restoreOverrideCursor();
    if (const QString *notice = std::get_if<QString>(&loaded)) {
        dm->messaggio(*notice);
        return;
    }
    // The shown proposal is dropped only once the new problem has loaded; a refusal or a load
    // failure above leaves it on screen and still acceptable.
    dimenticaProposta();
    m_accepted = false;
    m_problem = std::make_shared<const PlanProblem>(std::get<PlanProblem>(std::move(loaded)));
    prb_calcolo->setValue(0);
    lbl_stato->setText(QStringLiteral("Calcolo della proposta in corso…"));
    m_worker->start(m_problem, m_options->seconds());
    setComputing(true);
}

void PianificazioneForm::btn_interrompiClick()
{
    if (!m_worker->running())
        return;
    // This only asks the search to end; the worker's finished signal follows with the best
    // proposal so far, and the status text set here is then replaced.
    m_worker->stop();
    lbl_stato->setText(QStringLiteral("Interruzione in corso: si tiene la proposta migliore trovata…"));
}

void PianificazioneForm::mostraProposta()
{
    // A failed search shows its text both in the status line and as a message, and nothing is
    // filled in.
    if (!m_worker->failure().isEmpty()) {
        setComputing(false);
        lbl_stato->setText(m_worker->failure());
        dm->messaggio(m_worker->failure());
        return;
    }
    m_proposal = m_worker->proposal();
    setComputing(false);
    // Without a proposal, or with the problem dropped meanwhile, the calendar and summary stay
    // empty.
    if (!m_proposal || !m_problem)
        return;
    m_calendar->fill(m_problem, m_proposal);
    m_summary->fill(*m_problem, *m_proposal);
    // Example: 38 of 40 hours placed reads "Proposta: 38 ore pianificate su 40."
    QString state = QStringLiteral("Proposta: %1 ore pianificate su %2.").arg(m_proposal->placed()).arg(m_proposal->toPlace());
    if (m_proposal->interrupted)
        state += QStringLiteral(" Ricerca fermata prima della fine: è la proposta migliore trovata.");
    if (!m_proposal->lessons.isEmpty())
        state += QStringLiteral(" Nulla è ancora salvato: \"Accetta\" salva i giorni.");
    lbl_stato->setText(state);
    // Where the planner looks first: the lessons, or why there are none.
    pgc_risultati->setCurrentWidget(m_proposal->lessons.isEmpty() ? static_cast<QWidget *>(m_summary)
                                                                  : static_cast<QWidget *>(m_calendar));
}

void PianificazioneForm::dimenticaProposta()
{
    // Both shared pointers are dropped, so Accetta and Stampa orario, which check them, do nothing
    // until a new proposal is shown.
    m_problem.reset();
    m_proposal.reset();
    m_calendar->clear();
    m_summary->clear();
    pgc_risultati->setCurrentWidget(m_calendar);
    lbl_stato->setText(QStringLiteral("Spuntare i corsi, indicare il periodo e premere \"Proponi\"."));
}
