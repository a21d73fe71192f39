#include "PlanningFacts.h"

namespace timetable::rules {

namespace {

bool slotInRange(int slot)
{
    return slot >= 1 && slot <= kSlotCount;
}

const CalendarRow *closedIn(const QList<CalendarRow> &rows, const QDate &date, const QString &weekday, int slot)
{
    if (!slotInRange(slot))
        return nullptr;
    for (const CalendarRow &row : rows) {
        const bool applies = row.date.isValid() ? row.date == date : row.weekday == weekday;
        if (applies && row.closed.test(std::size_t(slot)))
            return &row;
    }
    return nullptr;
}

} // namespace

void PlanningFacts::addHoliday(int day, int month, const QString &description)
{
    holidays_.insert(month * 100 + day, description);
}

void PlanningFacts::addTrainerCalendar(const CalendarRow &row)
{
    trainerRows_[row.ownerId].append(row);
}

void PlanningFacts::addRoomCalendar(const CalendarRow &row)
{
    roomRows_[row.ownerId].append(row);
}

void PlanningFacts::addLimit(const LimitRow &row)
{
    limits_[qMakePair(row.courseId, row.subjectId)].append(row);
}

void PlanningFacts::addSavedSlot(const SavedSlot &slot)
{
    savedIndex_[qMakePair(slot.date.toJulianDay(), slot.slot)].append(int(saved_.size()));
    saved_.push_back(slot);
}

std::optional<QString> PlanningFacts::holiday(const QDate &date) const
{
    const auto found = holidays_.constFind(date.month() * 100 + date.day());
    if (found == holidays_.constEnd())
        return std::nullopt;
    return *found;
}

const CalendarRow *PlanningFacts::trainerClosed(qint64 trainerId, const QDate &date, const QString &weekday,
                                                int slot) const
{
    const auto found = trainerRows_.constFind(trainerId);
    return found == trainerRows_.constEnd() ? nullptr : closedIn(*found, date, weekday, slot);
}

const CalendarRow *PlanningFacts::roomClosed(qint64 roomId, const QDate &date, const QString &weekday,
                                             int slot) const
{
    const auto found = roomRows_.constFind(roomId);
    return found == roomRows_.constEnd() ? nullptr : closedIn(*found, date, weekday, slot);
}

const LimitRow *PlanningFacts::limitClosed(qint64 courseId, qint64 subjectId, const QString &weekday,
                                           int slot) const
{
    if (!slotInRange(slot))
        return nullptr;
    const auto found = limits_.constFind(qMakePair(courseId, subjectId));
    if (found == limits_.constEnd())
        return nullptr;
    for (const LimitRow &row : *found)
        if (row.weekday == weekday && row.closed.test(std::size_t(slot)))
            return &row;
    return nullptr;
}

QList<const SavedSlot *> PlanningFacts::savedIn(const QDate &date, int slot) const
{
    QList<const SavedSlot *> result;
    for (const int at : savedIndex_.value(qMakePair(date.toJulianDay(), slot)))
        result.append(&saved_[std::size_t(at)]);
    return result;
}

QString slotOrdinal(int slot)
{
    return QString::number(slot) + QStringLiteral("ª ora");
}

} // namespace timetable::rules
