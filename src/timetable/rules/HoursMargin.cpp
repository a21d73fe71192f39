#include "HoursMargin.h"

#include "DateText.h"
#include "PlanningRules.h"

#include <algorithm>

namespace timetable::rules {

namespace {

bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// The trainer teaches slot n of the date in another course's saved day.
bool teachesElsewhere(const PlanningFacts &facts, qint64 courseId, qint64 trainerId, const QDate &date, int slot)
{
    for (const SavedSlot *saved : facts.savedIn(date, slot))
        if (saved->courseId != courseId && saved->teacherId == trainerId)
            return true;
    return false;
}

HoursMargin::Level levelOf(qint64 margin, const MarginCourse &course)
{
    if (margin < 0)
        return HoursMargin::Level::Short;
    if (margin < qint64(kTightDays) * course.slotsPerDay())
        return HoursMargin::Level::Tight;
    return HoursMargin::Level::Fits;
}

} // namespace

SlotMask courseSlots(const QVariantList &courseTimes, const QVariantList &organisationTimes)
{
    SlotMask used;
    for (int n = 1; n <= kSlotCount; ++n) {
        const QVariant own = courseTimes.value(n - 1);
        const QVariant time = isNull(own) ? organisationTimes.value(n - 1) : own;
        if (!time.toString().trimmed().isEmpty())
            used.set(std::size_t(n));
    }
    return used;
}

QString HoursMargin::text() const
{
    switch (kind) {
    case Kind::NoDates:
        return QStringLiteral("senza date");
    case Kind::Expired:
        return QStringLiteral("scaduta");
    case Kind::Counted:
        break;
    }
    return QString::number(margin);
}

QDate nextPossibleDate(const MarginCourse &course, const QDate &today)
{
    return course.lastSaved.isValid() ? std::max(today, course.lastSaved.addDays(1)) : today;
}

int usableSlots(const PlanningFacts &facts, const MarginCourse &course, const DistributionFacts &d,
                const QDate &from, const QDate &to)
{
    int usable = 0;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        if (date.dayOfWeek() == Qt::Sunday || facts.holiday(date))
            continue;
        const QString weekday = giorno_settimana(date);
        for (int n = 1; n <= kSlotCount; ++n) {
            if (!course.usedSlots.test(std::size_t(n)))
                continue;
            if (facts.limitClosed(course.id, d.subjectId, weekday, n)
                || facts.trainerClosed(d.trainerId, date, weekday, n)
                || teachesElsewhere(facts, course.id, d.trainerId, date, n))
                continue;
            ++usable;
        }
    }
    return usable;
}

QList<HoursMargin> hoursMargins(const PlanningFacts &facts, const MarginCourse &course,
                                const QList<DistributionFacts> &distributions, const QDate &today)
{
    const QDate next = nextPossibleDate(course, today);
    QList<HoursMargin> out;
    for (const DistributionFacts &d : distributions) {
        HoursMargin m;
        m.distributionId = d.id;
        m.remaining = planning::remainingHours(int(d.hprev.value_or(0)), int(d.hassegn.value_or(0)));
        if (m.remaining <= 0)
            continue;
        if (!d.dal.isValid() || !d.al.isValid()) {
            m.kind = HoursMargin::Kind::NoDates;
            m.level = HoursMargin::Level::Short;
            out.append(m);
            continue;
        }
        m.from = std::max(next, d.dal);
        m.to = d.al;
        if (m.to < m.from) {
            m.kind = HoursMargin::Kind::Expired;
            m.level = HoursMargin::Level::Short;
            out.append(m);
            continue;
        }
        m.usable = usableSlots(facts, course, d, m.from, m.to);
        m.margin = m.usable - m.remaining;
        m.level = levelOf(m.margin, course);
        out.append(m);
    }
    return out;
}

} // namespace timetable::rules
