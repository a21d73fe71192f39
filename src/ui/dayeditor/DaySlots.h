#pragma once
// The twelve slots of the day on screen as the day value holds them: each
// slot shown in the slot table, every time typed or set written into the
// value, the distribution list's hours counting the day as it stands.

#include <QObject>

class SlotListsTabs;
class SlotTable;

namespace timetable {
struct Day;
struct DayCourse;
struct OpenedDay;
}

class DaySlots : public QObject {
    Q_OBJECT
public:
    DaySlots(timetable::Day &day, SlotTable &table, SlotListsTabs &lists, QObject *parent);

    // The slot as the day holds it, and the list's hours with it.
    void show(int slot);

    // The organisation's slot times.
    void setTimes(const QStringList &times);
    // The course's own times, where it has them, over the organisation's.
    void setCourseTimes(const timetable::DayCourse &course);

    // "Pulisci": every slot emptied, no distribution loaded in any.
    void emptyAll();
    // An opened day's slots and times.
    void load(const timetable::OpenedDay &opened);
    // The edits dropped: the slots as opened, or emptied for a new day.
    void restore(const timetable::Day &opened);

    // The click on a slot's header: the slot emptied.
    void svuotaOra(int slot);
    // The click on the header "Tutor" / "Co-Doc.": the current slot's emptied.
    void Label40Click();
    void Label41Click();

private:
    timetable::Day &m_day;
    SlotTable &m_table;
    SlotListsTabs &m_lists;
};
