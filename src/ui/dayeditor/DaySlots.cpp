/*
 * Keeps the day value's twelve slots and the slot table in step. Every time typed in the table is
 * written into the day. Each change to a slot ends in show, which redraws the slot and recounts
 * the list's unsaved hours from the distributions loaded in the day against those placed in it.
 */
#include "DaySlots.h"

#include "DayCounters.h"
#include "DayCourse.h"
#include "DayOpening.h"
#include "SlotListsTabs.h"
#include "SlotTable.h"

using timetable::kSlotCount;

DaySlots::DaySlots(timetable::Day &day, SlotTable &table, SlotListsTabs &lists, QObject *parent)
    : QObject(parent), m_day(day), m_table(table), m_lists(lists)
{
    connect(&m_table, &SlotTable::timeChanged, this,
            [this](int slot, const QString &time) { m_day.slot(slot).ora = time; });
    connect(&m_table, &SlotTable::slotHeaderClicked, this, &DaySlots::svuotaOra);
    connect(&m_table, &SlotTable::tutorHeaderClicked, this, &DaySlots::Label40Click);
    connect(&m_table, &SlotTable::codocHeaderClicked, this, &DaySlots::Label41Click);
}

void DaySlots::show(int slot)
{
    m_table.showSlot(slot, m_day.slot(slot));
    m_lists.showUnsavedHours(timetable::netChanges(timetable::loadedIn(m_day), timetable::placedIn(m_day)));
}

void DaySlots::setTimes(const QStringList &times)
{
    // Slots are numbered from 1. A list shorter than twelve gives an empty time for the rest: ten
    // times leave slots 11 and 12 blank.
    for (int n = 1; n <= kSlotCount; ++n)
        m_table.setTime(n, times.value(n - 1));
}

void DaySlots::setCourseTimes(const timetable::DayCourse &course)
{
    for (int n = 1; n <= kSlotCount; ++n)
        if (const std::optional<QString> &time = course.times.at(std::size_t(n - 1)))
            m_table.setTime(n, *time);
}

void DaySlots::emptyAll()
{
    for (int n = 1; n <= kSlotCount; ++n) {
        timetable::Slot &slot = m_day.slot(n);
        slot.empty();
        // Unlike svuotaOra, this also forgets the distribution loaded in the slot.
        slot.id_rud_caricato.reset();
        show(n);
    }
}

void DaySlots::load(const timetable::OpenedDay &opened)
{
    m_day.hourSlots = opened.day.hourSlots;
    for (int n = 1; n <= kSlotCount; ++n) {
        // Per slot, the opened day decides: either its stored time is shown, or the time on the
        // table is written into the day instead.
        if (opened.takesStoredTime.at(std::size_t(n - 1)))
            m_table.setTime(n, m_day.slot(n).ora);
        else
            m_day.slot(n).ora = m_table.time(n); // the time on screen stays
        show(n);
    }
}

void DaySlots::restore(const timetable::Day &opened)
{
    const bool newDay = m_day.isNew();
    for (int n = 1; n <= kSlotCount; ++n) {
        timetable::Slot &slot = m_day.slot(n);
        if (newDay) {
            slot.empty();
        } else {
            slot = opened.slot(n);
            m_table.setTime(n, slot.ora);
        }
        show(n);
    }
}

void DaySlots::svuotaOra(int slot)
{
    m_day.slot(slot).empty();
    show(slot);
}

void DaySlots::Label40Click()
{
    if (const std::optional<int> n = m_table.currentSlot(SlotField::Tut)) {
        m_day.slot(*n).id_tut.reset();
        m_day.slot(*n).tut.clear();
        show(*n);
    }
}

void DaySlots::Label41Click()
{
    if (const std::optional<int> n = m_table.currentSlot(SlotField::Codoc)) {
        m_day.slot(*n).id_codoc.reset();
        m_day.slot(*n).codoc.clear();
        show(*n);
    }
}
