/*
 * Runs the automatic-planning dialog: the user checks courses, sets a period and options, picks
 * distributions, asks a PlanWorker for a proposal, and can then accept it or undo the last
 * planning. Course checks and period changes do not reload at once. They start a zero-interval
 * single-shot timer, and aggiornaRipartizioni() reloads the problem and refills the distribution
 * table. It also records the courses and dates it listed, so ripartizioniSuperate() can tell when
 * the list is stale. setComputing() sets the enabled state of the choices and buttons. The
 * worker's progress drives the progress bar, and its finished signal hands the result to
 * mostraProposta().
 */
#include "PianificazioneForm.h"

#include "CourseChoiceTable.h"
#include "DistributionChoiceTable.h"
#include "FbError.h"
#include "PageWidgets.h"
#include "PlanOptionsPanel.h"
#include "PlanPeriodFields.h"
#include "PlanWorker.h"
#include "ProposalCalendar.h"
#include "ProposalSummary.h"
#include "Tdm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace timetable::autoplan;

// Global pointer to the form; it starts null.
PianificazioneForm *frm_pianificazione = nullptr;

namespace {

// This colour marks the distributions label when it shows a notice instead of the counts;
// aggiornaRipartizioni() clears the style at the start of each run.
const QString kNoticeStyle = QStringLiteral("color: #9a4a00;");

// Wraps one widget in a named group box that has its own vertical layout.
QGroupBox *box(const QString &name, const QString &title, QWidget *content, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace

PianificazioneForm::PianificazioneForm(QWidget *parent) : WorkForm(parent)
{
    setObjectName(QStringLiteral("frm_pianificazione"));
    setWindowTitle(QStringLiteral("Quadrivo - Pianificazione automatica"));
    m_worker = new PlanWorker(this);
    // Zero interval and single shot: several changes in the same event-loop turn restart one timer
    // and cause a single reload once control returns to the loop.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("spl_pianificazione"));
    // The build functions create the member widgets, so they must run before the connections below
    // that use them.
    split->addWidget(buildChoices());
    split->addWidget(buildResults());
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buildButtons());

    connect(m_courses, &CourseChoiceTable::checksChanged, this, &PianificazioneForm::ripartizioniDaAggiornare);
    connect(m_period, &PlanPeriodFields::changed, this, &PianificazioneForm::ripartizioniDaAggiornare);
    connect(m_refresh, &QTimer::timeout, this, &PianificazioneForm::aggiornaRipartizioni);
    connect(m_distributions, &DistributionChoiceTable::checksChanged, this, &PianificazioneForm::contaRipartizioni);
    connect(btn_tutte, &QPushButton::clicked, this, [this] { m_distributions->checkAll(true); });
    connect(btn_nessuna, &QPushButton::clicked, this, [this] { m_distributions->checkAll(false); });
    connect(btn_proponi, &QPushButton::clicked, this, &PianificazioneForm::btn_proponiClick);
    connect(btn_interrompi, &QPushButton::clicked, this, &PianificazioneForm::btn_interrompiClick);
    connect(btn_accetta, &QPushButton::clicked, this, &PianificazioneForm::btn_accettaClick);
    connect(btn_stampa_orario, &QPushButton::clicked, this, &PianificazioneForm::btn_stampa_orarioClick);
    connect(btn_annulla_pianificazione, &QPushButton::clicked, this,
            &PianificazioneForm::btn_annulla_pianificazioneClick);
    connect(btn_chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // done is a fraction: 0.375 shows as 37 on the 0–100 bar, because the cast truncates.
    connect(m_worker, &PlanWorker::progressed, this, [this](double done) { prb_calcolo->setValue(int(done * 100)); });
    connect(m_worker, &PlanWorker::finished, this, &PianificazioneForm::mostraProposta);
    // Sets the initial enabled state once every button exists.
    setComputing(false);
    disableAutoDefaultButtons(this);
}

PianificazioneForm::~PianificazioneForm() = default;

QWidget *PianificazioneForm::buildChoices()
{
    auto *choices = new QWidget(this);
    m_courses = new CourseChoiceTable(choices);
    m_period = new PlanPeriodFields(choices);
    m_options = new PlanOptionsPanel(choices);
    m_distributions = new DistributionChoiceTable(choices);
    lbl_ripartizioni = namedLabel(QStringLiteral("lbl_ripartizioni"), QString(), choices);
    lbl_ripartizioni->setWordWrap(true);
    btn_tutte = pushButton(QStringLiteral("btn_tutte"), QStringLiteral("Tutte"), choices);
    btn_tutte->setToolTip(QStringLiteral("Spunta tutte le ripartizioni"));
    btn_nessuna = pushButton(QStringLiteral("btn_nessuna"), QStringLiteral("Nessuna"), choices);
    btn_nessuna->setToolTip(QStringLiteral("Toglie la spunta a tutte le ripartizioni"));

    auto *periodAndOptions = new QHBoxLayout;
    periodAndOptions->addWidget(m_period, 1);
    periodAndOptions->addWidget(m_options, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(box(QStringLiteral("grp_corsi"), QStringLiteral("Corsi"), m_courses, choices), 1);
    left->addLayout(periodAndOptions);

    auto *distributions = new QGroupBox(QStringLiteral("Ripartizioni"), choices);
    distributions->setObjectName(QStringLiteral("grp_ripartizioni"));
    auto *head = new QHBoxLayout;
    head->addWidget(lbl_ripartizioni, 1);
    head->addWidget(btn_tutte);
    head->addWidget(btn_nessuna);
    auto *right = new QVBoxLayout(distributions);
    right->addLayout(head);
    right->addWidget(m_distributions, 1);

    auto *layout = new QHBoxLayout(choices);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 2);
    layout->addWidget(distributions, 3);
    return choices;
}

QWidget *PianificazioneForm::buildResults()
{
    pgc_risultati = new QTabWidget(this);
    pgc_risultati->setObjectName(QStringLiteral("pgc_risultati"));
    m_calendar = new ProposalCalendar(pgc_risultati);
    m_summary = new ProposalSummary(pgc_risultati);
    pgc_risultati->addTab(m_calendar, QStringLiteral("Calendario"));
    pgc_risultati->addTab(m_summary, QStringLiteral("Riepilogo"));
    return pgc_risultati;
}

QLayout *PianificazioneForm::buildButtons()
{
    btn_proponi = pushButton(QStringLiteral("btn_proponi"), QStringLiteral("Proponi"), this);
    btn_proponi->setToolTip(QStringLiteral("Calcola una proposta di orario: nulla viene salvato finché non si "
                                           "preme \"Accetta\""));
    btn_interrompi = pushButton(QStringLiteral("btn_interrompi"), QStringLiteral("Interrompi"), this);
    btn_interrompi->setToolTip(QStringLiteral("Ferma il calcolo: resta la proposta migliore trovata fin lì"));
    prb_calcolo = new QProgressBar(this);
    prb_calcolo->setObjectName(QStringLiteral("prb_calcolo"));
    prb_calcolo->setRange(0, 100);
    prb_calcolo->setMaximumWidth(220);
    keepPlaceWhenHidden(prb_calcolo);
    prb_calcolo->hide();
    lbl_stato = namedLabel(QStringLiteral("lbl_stato"),
                           QStringLiteral("Spuntare i corsi, indicare il periodo e premere \"Proponi\"."), this);
    lbl_stato->setWordWrap(true);
    // Room for two lines from the start: a longer state moves nothing.
    lbl_stato->setMinimumHeight(lbl_stato->fontMetrics().lineSpacing() * 2 + 4);
    btn_accetta = pushButton(QStringLiteral("btn_accetta"), QStringLiteral("Accetta"), this);
    btn_accetta->setToolTip(QStringLiteral("Salva nell'orario i giorni della proposta"));
    btn_stampa_orario = pushButton(QStringLiteral("btn_stampa_orario"), QStringLiteral("Stampa orario"), this);
    btn_stampa_orario->setToolTip(QStringLiteral("Apre le stampe dell'orario sul corso del calendario e sul "
                                                 "periodo pianificato"));
    btn_annulla_pianificazione = pushButton(QStringLiteral("btn_annulla_pianificazione"),
                                            QStringLiteral("Annulla l'ultima pianificazione"), this);
    lbl_ultima_pianificazione = namedLabel(QStringLiteral("lbl_ultima_pianificazione"), QString(), this);
    lbl_ultima_pianificazione->setStyleSheet(QStringLiteral("color: #505050;"));
    btn_chiudi = pushButton(QStringLiteral("btn_chiudi"), QStringLiteral("Chiudi"), this);

    auto *row = new QHBoxLayout;
    row->addWidget(btn_proponi);
    row->addWidget(btn_interrompi);
    row->addWidget(prb_calcolo);
    row->addWidget(lbl_stato, 1);
    row->addWidget(btn_accetta);
    row->addWidget(btn_stampa_orario);
    row->addSpacing(16);
    row->addWidget(btn_annulla_pianificazione);
    row->addWidget(btn_chiudi);
    auto *under = new QHBoxLayout;
    under->addStretch(1);
    under->addWidget(lbl_ultima_pianificazione);
    auto *buttons = new QVBoxLayout;
    buttons->addLayout(row);
    buttons->addLayout(under);
    return buttons;
}

// --- opening ---

void PianificazioneForm::prepara()
{
    // Drops any previous proposal and marks nothing as accepted, so Accetta and Stampa orario
    // start disabled.
    dimenticaProposta();
    m_accepted = false;
    try {
        m_courses->load();
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
    }
    setComputing(false);
}

void PianificazioneForm::apri()
{
    prepara();
    // Called directly rather than through the timer, so the distributions are current when the
    // form first shows.
    aggiornaRipartizioni();
}

void PianificazioneForm::apriPerCorso(qint64 courseId)
{
    prepara();
    // checkOnly emits checksChanged, which only starts the timer; the direct call below stops the
    // timer and reads once.
    m_courses->checkOnly({courseId});
    aggiornaRipartizioni();
}

// --- the choices ---

PlanRequest PianificazioneForm::request(bool withDistributions) const
{
    PlanRequest r;
    r.courseIds = m_courses->checkedCourses();
    r.from = m_period->dalDate();
    r.to = m_period->alDate();
    r.fixedRooms = m_courses->fixedRooms();
    r.options = m_options->options();
    // Every distribution listed checked: every one of the courses with
    // hours left in the period, as the list showed them.
    if (withDistributions && m_distributions->checkedCount() < m_distributions->listed())
        r.distributionIds = m_distributions->checkedDistributions();
    return r;
}

void PianificazioneForm::ripartizioniDaAggiornare()
{
    // Several checks in a row read the distributions once.
    m_refresh->start();
}

bool PianificazioneForm::ripartizioniSuperate() const
{
    // The list is stale while a reload is pending, or when the checked courses (in list order) or
    // either date differ from what the last reload used.
    return m_refresh->isActive() || m_listedCourses != m_courses->checkedCourses() || m_listedFrom != m_period->dalDate()
           || m_listedTo != m_period->alDate();
}

void PianificazioneForm::aggiornaRipartizioni()
{
    // Stopping the timer first makes ripartizioniSuperate() false once the snapshot below is
    // taken.
    m_refresh->stop();
    lbl_ripartizioni->setStyleSheet(QString());
    // false because this reload produces the distribution list, so the current distribution checks
    // must not narrow it.
    const PlanRequest asked = request(false);
    m_listedCourses = asked.courseIds;
    m_listedFrom = asked.from;
    m_listedTo = asked.to;
    // With no course checked there is no database read, and the period fields show no default
    // dates.
    if (asked.courseIds.isEmpty()) {
        m_distributions->clearList();
        m_period->showDefaults({}, {});
        lbl_ripartizioni->setText(QStringLiteral("Spuntare uno o più corsi per vederne le ripartizioni con ore da "
                                                 "pianificare."));
        return;
    }
    std::variant<PlanProblem, QString> loaded;
    try {
        // The result is either a problem or a notice text; a database error is turned into a
        // notice too, so both failures take the same path below.
        loaded = loadPlanProblem(*dm, asked, QDate::currentDate());
    } catch (const fb::Error &e) {
        loaded = QStringLiteral("Operazione non effettuabile!\r") + e.text();
    }
    if (const QString *notice = std::get_if<QString>(&loaded)) {
        // The notice names the period when it is the period that is wrong.
        if (!asked.from.isValid())
            m_defaultFrom = QDate();
        if (!asked.to.isValid())
            m_defaultTo = QDate();
        m_period->showDefaults(m_defaultFrom, m_defaultTo);
        m_distributions->clearList();
        lbl_ripartizioni->setStyleSheet(kNoticeStyle);
        // The notice may hold '\r' breaks, like the text given to dm->messaggio; the label joins
        // the lines with spaces.
        lbl_ripartizioni->setText(QString(*notice).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        return;
    }
    const PlanProblem &problem = std::get<PlanProblem>(loaded);
    // The defaults are those of the empty fields; a date typed keeps the
    // default last seen for its field.
    if (!asked.from.isValid())
        m_defaultFrom = problem.from;
    if (!asked.to.isValid())
        m_defaultTo = problem.to;
    m_period->showDefaults(m_defaultFrom, m_defaultTo);
    m_distributions->fill(problem);
    // fill() blocks checksChanged, so the counts are refreshed here.
    contaRipartizioni();
}

void PianificazioneForm::contaRipartizioni()
{
    // Example: "Spuntate 3 di 5 ripartizioni: 42 ore da pianificare."
    lbl_ripartizioni->setText(QStringLiteral("Spuntate %1 di %2 ripartizioni: %3 ore da pianificare.")
                                  .arg(m_distributions->checkedCount())
                                  .arg(m_distributions->listed())
                                  .arg(m_distributions->checkedHours()));
}

// --- the state of the buttons ---

bool PianificazioneForm::calcoloInCorso() const
{
    return m_worker->running();
}

void PianificazioneForm::setComputing(bool computing)
{
    // While computing, every choice is disabled, so the choices cannot be changed during a
    // computation.
    for (QWidget *choice : std::initializer_list<QWidget *>{m_courses, m_period, m_options, m_distributions,
                                                            btn_tutte, btn_nessuna})
        choice->setEnabled(!computing);
    btn_proponi->setEnabled(!computing);
    btn_interrompi->setEnabled(computing);
    prb_calcolo->setVisible(computing);
    // Accetta needs an idle worker, a proposal not yet accepted and at least one lesson in it;
    // Stampa orario is enabled only after acceptance.
    btn_accetta->setEnabled(!computing && !m_accepted && m_proposal && !m_proposal->lessons.isEmpty());
    btn_stampa_orario->setEnabled(!computing && m_accepted);
    // While computing, the undo button is off; otherwise aggiornaUltimaPianificazione() sets its
    // state.
    if (computing)
        btn_annulla_pianificazione->setEnabled(false);
    else
        aggiornaUltimaPianificazione();
}

void PianificazioneForm::hideEvent(QHideEvent *event)
{
    // A form closed while computing leaves no search behind.
    if (m_worker->running())
        m_worker->stopAndWait();
    WorkForm::hideEvent(event);
}
