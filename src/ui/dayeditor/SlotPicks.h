#pragma once
// A row picked in a list under the day editor fills the current field of
// the slot table, or each slot of its block: a distribution (with its
// teacher, or as tutor when the teacher is one, and the proposals that
// follow: the course's tutor, the distribution's room), a room, a tutor or
// a co-teacher. What the slot rules refuse is said and not placed.

#include "SlotTable.h"

#include <QObject>

class DaySlots;
class SlotCandidates;
class SlotListsTabs;

namespace timetable {
struct Day;
enum class SlotList;
}

class SlotPicks : public QObject {
    Q_OBJECT
public:
    SlotPicks(timetable::Day &day, SlotTable &table, SlotListsTabs &lists, DaySlots &daySlots,
              SlotCandidates &candidates, QObject *parent);

    void dbg_rudCellClick();
    void dbg_strCellClick();
    void dbg_docCellClick();

signals:
    // A distribution was placed: course and date stay as they are until
    // "Pulisci" or the save.
    void courseAndDateFixed();

private:
    // The slots one pick fills: the current field's, or its block's that
    // can take the candidate (the others said).
    QList<int> oreDaRiempire(SlotField kind, timetable::SlotList list, qint64 id);
    // After a distribution's pick: the course's tutor and the
    // distribution's room proposed where they fit.
    void proponi(const QList<int> &filled);

    timetable::Day &m_day;
    SlotTable &m_table;
    SlotListsTabs &m_lists;
    DaySlots &m_slots;
    SlotCandidates &m_candidates;
};
