#pragma once
// The page "Orario" of the timetable form: the day editor. The user picks
// a course and a date, fills the twelve slots from the lists below (which
// offer only what fits the slot), saves the day, or opens a saved day from
// the list — under the row lock — to change or delete it.
//
// The page holds the day being edited once, as a plain value
// (timetable::Day): the course, the date, the open day's id and the
// slots. Its parts, each with one job, read and write that value: the
// course panel, the date panel, the slots, the lists' candidates and the
// picks from them, the saved days, the save and delete, the copies. The
// page builds them, wires them, and runs what takes several of them: a
// course chosen, a saved day opened, "Pulisci", the lists after a write.

#include "TimetableDay.h"
#include "UnsavedDayGuard.h"

#include <QWidget>

class CoursePanel;
class DatePanel;
class DayCopies;
class DaySaving;
class DaySlots;
class SavedDaysList;
class SlotCandidates;
class SlotListsTabs;
class SlotPicks;
class SlotTable;

namespace timetable {
struct OpenedDay;
}

class OrarioPage : public QWidget {
    Q_OBJECT
public:
    explicit OrarioPage(QWidget *parent = nullptr);

    // What the menu's "Consultazione Orario" does once the form's lists are
    // ready: the page emptied, all courses listed, the course filter filled.
    void apri();

    // Puts the organisation's slot times and hour-column width in place.
    void impostaOrari(const QStringList &times, const QString &hourWidth);
    void riempiRicerche(const QStringList &docenti, const QStringList &materie);
    void imposta_larghezze_ora();

    // Opens the saved day with that id as a click on it in the list does
    // (under lock 1); a day no longer listed gives the notice of a day gone.
    void apriGiorno(qint64 dayId);
    // "Pulisci": lock 1 ended, no course, no date, empty slots.
    void btn_pul_oraClick();
    // Ctrl+S: the day saved, then the next working day ready as a new day
    // of the same course, the keyboard on its first slot.
    void salvaEAvanti();

    // The day as the page holds it (slot times as typed).
    timetable::Day giornata() const { return m_day; }
    // Before the day on screen is dropped: true when it holds no edits, or
    // the user had them saved (and the save went through) or dropped; false
    // when the user stays with them.
    bool lasciaGiorno();

    // Days were written elsewhere (automatic planning), the first at that
    // date: the lists read again as after a copy; the day on screen let go
    // when another workstation took it meanwhile. Nothing when the page's
    // lists were never opened (the menu reads them at each opening).
    void dopoGiorniScritti(const QDate &first);

signals:
    void chiudi();
    // "Vai alle stampe".
    void vaiAlleStampe();
    // "Pianificazione automatica…": for the course on screen (0: none).
    void pianificazioneChiesta(qint64 courseId);

private:
    void connectParts();

    // A click in the course list: the course chosen, when the day on
    // screen may be left.
    void dbg_cor_oraCellClick();
    // The course on the course list's current row becomes the day's.
    void scegliCorso();
    // After a save or a move: the same course again, for its next day.
    void chooseCourseAgain(const timetable::Id &courseId);

    // A click in the saved days: that day opened, when the day on screen
    // may be left.
    void dbg_oraClickCell();
    // Opens the saved day with that id under lock 1, the list's cursor on it.
    void apriGiornoSalvato(qint64 dayId);
    void caricaGiorno(const timetable::OpenedDay &opened);
    // The edits dropped: the day as opened, or a new day with empty slots.
    void scartaModifiche();
    // Course and date fixed (a slot filled, a day open) or free again.
    void setEditingLocked(bool locked);

    // After the writes: the lists read again.
    void afterSave(const timetable::Day &day);
    void afterDelete();
    void dopoCopia(const QDate &date);
    void afterMove(const QDate &date);
    void rileggiElenchi();

    timetable::Day m_day;
    UnsavedDayGuard m_aperto; // the day as opened, against which edits are measured
    int m_hourWidth = 0;     // the organisation's width of the hour columns

    CoursePanel *m_course;
    DatePanel *m_date;
    SlotTable *m_slotTable;
    SlotListsTabs *pgc_tab_ora;
    SavedDaysList *m_savedDays;
    DaySlots *m_slots;
    SlotCandidates *m_candidates;
    SlotPicks *m_picks;
    DaySaving *m_saving;
    DayCopies *m_copies;
};
