/*
 * Holds the planning facts in hashes keyed for the rules' lookups. Holidays are keyed by month and
 * day, calendars by owner, limits by course and subject, and daily maxima by subject. Saved slots
 * are kept in insertion order with an index by Julian day and slot. The add methods fill these,
 * and the queries return pointers into the stored rows, so all adding must be done before
 * querying.
 */
#include "PlanningFacts.h"

namespace timetable::rules {

namespace {

bool slotInRange(int slot)
{
    // Guards the bitset test, whose size is kSlotCount + 1. Slot 0 and anything above kSlotCount
    // never match.
    return slot >= 1 && slot <= kSlotCount;
}

const CalendarRow *closedIn(const QList<CalendarRow> &rows, const QDate &date, const QString &weekday, int slot)
{
    if (!slotInRange(slot))
        return nullptr;
    for (const CalendarRow &row : rows) {
        // A dated row applies only to its own date; a weekly row (invalid date) applies to every
        // date whose weekday text is equal. The first matching row in insertion order wins.
        const bool applies = row.date.isValid() ? row.date == date : row.weekday == weekday;
        if (applies && row.closed.test(std::size_t(slot)))
            return &row;
    }
    return nullptr;
}

} // namespace

std::optional<HolidayDate> holidayDate(const QVariant &day, const QVariant &month)
{
    bool dayOk = false;
    bool monthOk = false;
    // After trimming, "01" and " 1" both give 1. Any text that is not a number fails.
    const HolidayDate date{day.toString().trimmed().toInt(&dayOk), month.toString().trimmed().toInt(&monthOk)};
    if (!dayOk || !monthOk)
        return std::nullopt;
    return date;
}

void PlanningFacts::addHoliday(int day, int month, const QString &description)
{
    // The key for 25 December is 1225. A second holiday on the same day and month replaces the
    // description.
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

void PlanningFacts::addDailyMaximum(qint64 subjectId, const QVariant &maxh)
{
    if (const std::optional<int> maximum = dailyMaximumOf(maxh))
        dailyMaxima_.insert(subjectId, *maximum);
}

void PlanningFacts::addSavedSlot(const SavedSlot &slot)
{
    // The position is taken before push_back, so it equals the new slot's index in saved_.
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

std::optional<int> PlanningFacts::dailyMaximum(qint64 subjectId) const
{
    const auto found = dailyMaxima_.constFind(subjectId);
    if (found == dailyMaxima_.constEnd())
        return std::nullopt;
    return *found;
}

int PlanningFacts::subjectHours(qint64 courseId, const QDate &date, qint64 subjectId, const Id &exceptDay) const
{
    int hours = 0;
    // Walks every slot of the date through the index. An empty exceptDay counts every day of the
    // course.
    for (int n = 1; n <= kSlotCount; ++n)
        for (const SavedSlot *saved : savedIn(date, n))
            if (saved->courseId == courseId && saved->subjectId == subjectId
                && (!exceptDay || saved->dayId != *exceptDay))
                ++hours;
    return hours;
}

QList<const SavedSlot *> PlanningFacts::savedIn(const QDate &date, int slot) const
{
    QList<const SavedSlot *> result;
    for (const int at : savedIndex_.value(qMakePair(date.toJulianDay(), slot)))
        result.append(&saved_[std::size_t(at)]);
    return result;
}

std::optional<int> dailyMaximumOf(const QVariant &maxh)
{
    // Null or invalid gives none, as do "abc", "0" and "-1"; " 3 " gives 3.
    if (maxh.isNull() || !maxh.isValid())
        return std::nullopt;
    bool ok = false;
    const int hours = maxh.toString().trimmed().toInt(&ok);
    if (!ok || hours <= 0)
        return std::nullopt;
    return hours;
}

QString slotOrdinal(int slot)
{
    // For example, 3 gives "3ª ora".
    return QString::number(slot) + QStringLiteral("ª ora");
}

} // namespace timetable::rules
