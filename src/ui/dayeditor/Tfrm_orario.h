#pragma once
// The timetable form: the day editor (page "Orario"), and the pages of
// the prints. The main menu shows one page at a time.

#include "TimetableDay.h"
#include "WorkForm.h"

#include <QDate>

class OrarioPage;
class StampePage;
class StampaGeneralePage;
class QTabWidget;

class Tfrm_orario : public WorkForm {
    Q_OBJECT
public:
    explicit Tfrm_orario(QWidget *parent = nullptr);

    // Readies the form's lists as the menu's timetable entries need them:
    // the organisation's slot times and hour-column width, the saved days
    // (at the last), the distributions, courses, trainers (and the teacher
    // search), subjects (the subject search), rooms, notes and agencies.
    void prepara_orario();

    // Shows only the page with that object name ("p_ora", "p_stampe", "p_sta_gen").
    void mostraPagina(const QString &name);
    OrarioPage *paginaOrario() const { return m_ora; }
    StampePage *paginaStampe() const { return m_stampe; }
    StampaGeneralePage *paginaStampaGenerale() const { return m_staGen; }

    // The menu's entries: the page readied as each entry needs it (the
    // form is then shown by the menu). "Consultazione Orario": the lists
    // and the day editor cleared, at the last saved day; "Stampe": the
    // lists and the filters emptied; "Stampa generale": its page opened.
    void apriOrario();
    void apriStampe();
    void apriStampaGenerale();

    // The page "Orario" readied as the menu readies it, the saved day with
    // that id opened in it, and the form shown.
    void apriGiorno(qint64 dayId);

    // "Vai alle stampe": the page "Stampe" instead of "Orario", its filters
    // emptied, then set to the course and the week of the day on screen,
    // and applied.
    void vaiAlleStampe();

    // "Chiudi" of any page: the form closes unless the day editor holds
    // edits the user chooses to keep on screen.
    void chiudi();

    // The saved day the day editor holds open under lock 1 (none when none).
    timetable::Id giornoTenuto() const;
    // Days were written by another form (the first at that date): the day
    // editor's lists read again.
    void dopoGiorniScritti(const QDate &first);
    // The page "Stampe" with its filters set to the course and the period,
    // and applied (the lists readied first when the form is not shown).
    void apriStampePeriodo(qint64 courseId, const QDate &from, const QDate &to);

signals:
    // "Pianificazione automatica…" of the day editor, for its course (0: none).
    void pianificazioneChiesta(qint64 courseId);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTabWidget *m_pages;
    OrarioPage *m_ora;
    StampePage *m_stampe;
    StampaGeneralePage *m_staGen;
};

extern Tfrm_orario *frm_orario;
