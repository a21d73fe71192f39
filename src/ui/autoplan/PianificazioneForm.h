#pragma once
// "Pianificazione automatica": the planner chooses the courses (each with
// its room), the period, the distributions and the options; "Proponi"
// reads the problem and computes a proposal on a worker thread (the form
// stays responsive, "Interrompi" keeps the best found so far); the
// proposal is shown as a calendar and a summary before anything is
// written; "Accetta" saves its days through the day save; "Annulla l'ultima
// pianificazione" takes the last one back.
//
// The form knows no other form: it tells the application objects that
// days were written or that the timetable print is wanted, and asks them
// which saved day the day editor holds open.

#include "PlanProblem.h"
#include "Proposal.h"
#include "TimetableDay.h"
#include "WorkForm.h"

#include <functional>
#include <memory>

class CourseChoiceTable;
class DistributionChoiceTable;
class PlanOptionsPanel;
class PlanPeriodFields;
class PlanWorker;
class ProposalCalendar;
class ProposalSummary;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

class PianificazioneForm : public WorkForm {
    Q_OBJECT
public:
    explicit PianificazioneForm(QWidget *parent = nullptr);
    ~PianificazioneForm() override;

    // Readies the form to be shown: the courses read again (the checks
    // kept from the last time), the proposal shown before dropped.
    void apri();
    // The same with only that course checked (the day editor's).
    void apriPerCorso(qint64 courseId);

    // Which saved day the day editor holds open (none when none); its lock
    // is taken again after the days are written.
    void setHeldDay(std::function<timetable::Id()> heldDay) { m_heldDay = std::move(heldDay); }

    bool calcoloInCorso() const;

    void btn_proponiClick();
    void btn_interrompiClick();
    void btn_accettaClick();
    void btn_annulla_pianificazioneClick();
    void btn_stampa_orarioClick();

    // The distributions of the checked courses read again at once (they
    // are otherwise read again shortly after the checks or dates change).
    void aggiornaRipartizioni();

signals:
    // Days of the timetable were saved or deleted (the first of them at
    // that date): the day editor's lists must be read again.
    void giorniScritti(const QDate &first);
    // "Stampa orario": the timetable print of the course over the period.
    void stampaOrario(qint64 courseId, const QDate &from, const QDate &to);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildChoices();
    QWidget *buildResults();
    QLayout *buildButtons();

    // The courses read again, the proposal shown before dropped.
    void prepara();
    timetable::autoplan::PlanRequest request(bool withDistributions) const;
    void ripartizioniDaAggiornare();
    // True when the list of distributions was read for other courses or
    // dates than those chosen now.
    bool ripartizioniSuperate() const;
    // "Spuntate N di M ripartizioni: H ore da pianificare."
    void contaRipartizioni();
    void setComputing(bool computing);
    void mostraProposta();
    void dimenticaProposta();
    void aggiornaUltimaPianificazione();
    void dopoScritture(const QList<timetable::Day> &written);
    timetable::Id giornoTenuto() const;

    CourseChoiceTable *m_courses;
    PlanPeriodFields *m_period;
    PlanOptionsPanel *m_options;
    DistributionChoiceTable *m_distributions;
    QLabel *lbl_ripartizioni;
    QPushButton *btn_tutte;
    QPushButton *btn_nessuna;
    QTabWidget *pgc_risultati;
    ProposalCalendar *m_calendar;
    ProposalSummary *m_summary;
    QPushButton *btn_proponi;
    QPushButton *btn_interrompi;
    QProgressBar *prb_calcolo;
    QLabel *lbl_stato;
    QPushButton *btn_accetta;
    QPushButton *btn_stampa_orario;
    QPushButton *btn_annulla_pianificazione;
    QLabel *lbl_ultima_pianificazione;
    QPushButton *btn_chiudi;

    PlanWorker *m_worker;
    QTimer *m_refresh;
    std::function<timetable::Id()> m_heldDay;
    QDate m_defaultFrom, m_defaultTo;
    // What the list of distributions was read for.
    QList<qint64> m_listedCourses;
    QDate m_listedFrom, m_listedTo;
    std::shared_ptr<const timetable::autoplan::PlanProblem> m_problem;
    std::shared_ptr<const timetable::autoplan::Proposal> m_proposal;
    bool m_accepted = false;
};

extern PianificazioneForm *frm_pianificazione;
