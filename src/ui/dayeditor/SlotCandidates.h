#pragma once
// What the lists under the day editor offer for the slot field the user
// is in: entering a pick field (once a course and a date are chosen) lists
// what fits that slot in the field's tab, on the candidate last picked;
// the searches and the switches "Mostra anche gli esclusi" list it again.
// Beside the trainers, the saved lessons of the trainer last clicked.

#include "SlotContext.h"
#include "SlotTable.h"

#include <QObject>

class CoursePanel;
class DatePanel;
class SlotListsTabs;

namespace timetable {
struct Day;
}

class SlotCandidates : public QObject {
    Q_OBJECT
public:
    SlotCandidates(const timetable::Day &day, SlotTable &table, SlotListsTabs &lists, const CoursePanel &course,
                   const DatePanel &date, QObject *parent);

    // Where a pick into the slot of the day goes.
    static timetable::SlotContext contextOf(const timetable::Day &day, int slot);

    // The user moved into a pick field: its candidates listed, the field current.
    void entraCampo(int slot, SlotField kind);
    // The search by teacher or subject: the current distribution field listed again.
    void sbt_filtraClick();
    // The current field's list again (a switch turned).
    void elencaDiNuovo();
    // "Vedi tutti i formatori": every trainer, whatever the slot.
    void btn_filtri_lim_matClick();
    // The trainer's saved lessons (of the day's date, when there is one).
    void mostraLezioni(qint64 trainerId, const QString &cognome, const QString &nome);

    // The candidates picked last, on which the lists open next time.
    void rememberDistribution(qint64 id) { ultima_rud_scelta = id; }
    void rememberRoom(qint64 id) { ultima_struttura_scelta = id; }
    void rememberTutor(qint64 id) { ultimo_tutor_scelto = id; }

signals:
    // A list of days (the trainer's lessons) was opened again: the hour
    // columns take their width.
    void dayListReopened();

private:
    void elenca(int slot, SlotField kind);
    void elenca_ripartizioni(int slot);
    void elenca_strutture(int slot);
    void elenca_tutor(int slot);
    void elenca_codocenti(int slot);
    // The tutor the list opens on: the one proposed for the slot, else the last picked.
    qint64 tutoreDaMostrare(int slot) const;

    const timetable::Day &m_day;
    SlotTable &m_table;
    SlotListsTabs &m_lists;
    const CoursePanel &m_course;
    const DatePanel &m_date;
    qint64 ultima_rud_scelta = 0;
    qint64 ultimo_tutor_scelto = 0;
    qint64 ultima_struttura_scelta = 0;
};
