#include "SlotRules.h"

#include "DateText.h"

#include <functional>

namespace timetable::rules {

namespace {

// ", 3ª ora": how every slot reason ends.
QString inSlot(int slot)
{
    return QStringLiteral(", ") + slotOrdinal(slot);
}

// "il martedì" for a weekly calendar row, "il 16/03/2027" for a dated one.
QString whenClosed(const CalendarRow &row)
{
    return QStringLiteral("il ") + (row.date.isValid() ? dateText(row.date) : row.weekday);
}

// The code of another course whose saved slot c.slot of c.date holds the
// id in the role `held` reads; the first code in order when several do.
// Empty when none does. The days of c.courseId are the day being edited.
QString holdingCourse(const PlanningFacts &facts, const SlotContext &c, qint64 id,
                      const std::function<Id(const SavedSlot &)> &held)
{
    QString found;
    for (const SavedSlot *saved : facts.savedIn(c.date, c.slot)) {
        if (saved->courseId == c.courseId)
            continue;
        if (held(*saved) != id)
            continue;
        if (found.isEmpty() || saved->courseCode < found)
            found = saved->courseCode;
    }
    return found;
}

std::optional<Finding> hoursReason(const SlotContext &c, const DistributionFacts &d)
{
    if (!d.hprev || !d.hassegn)
        return Finding{Reason::HoursPlaced, QStringLiteral("Ore della ripartizione non impostate")};
    const qint64 assigned = *d.hassegn + c.day.assignedCorrection(c.slot, d.id);
    if (*d.hprev <= assigned)
        return Finding{Reason::HoursPlaced,
                       QStringLiteral("Ore già tutte assegnate (%1 su %2)").arg(assigned).arg(*d.hprev)};
    return std::nullopt;
}

std::optional<Finding> dailyMaximumReason(const PlanningFacts &facts, const SlotContext &c, qint64 subjectId)
{
    const std::optional<int> maximum = facts.dailyMaximum(subjectId);
    if (!maximum)
        return std::nullopt;
    const int hours = facts.subjectHours(c.courseId, c.date, subjectId, c.day.dayId)
        + c.day.subjectHoursBesides(c.slot, subjectId);
    if (hours < *maximum)
        return std::nullopt;
    return Finding{Reason::DailyMaximum, dailyMaximumText(*maximum)};
}

std::optional<Finding> periodReason(const SlotContext &c, const DistributionFacts &d)
{
    if (!d.dal.isValid() || !d.al.isValid())
        return Finding{Reason::NoPeriod, QStringLiteral("Ripartizione senza date")};
    if (c.date < d.dal || c.date > d.al)
        return Finding{Reason::OutsidePeriod, QStringLiteral("Data fuori dal periodo della ripartizione (dal %1 al %2)")
                                                  .arg(dateText(d.dal), dateText(d.al))};
    return std::nullopt;
}

std::optional<Finding> trainerCalendarReason(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId)
{
    if (const CalendarRow *row = facts.trainerClosed(trainerId, c.date, c.weekday, c.slot))
        return Finding{Reason::TrainerUnavailable,
                       QStringLiteral("Formatore non disponibile ") + whenClosed(*row) + inSlot(c.slot)};
    return std::nullopt;
}

// A reason for a person or room held by another course's day in the same role.
std::optional<Finding> takenReason(const PlanningFacts &facts, const SlotContext &c, qint64 id,
                                   const std::function<Id(const SavedSlot &)> &held, Reason reason)
{
    const QString course = holdingCourse(facts, c, id, held);
    if (course.isEmpty())
        return std::nullopt;
    return Finding{reason, heldText(reason, course, c.slot)};
}

void add(QList<Finding> &findings, const std::optional<Finding> &finding)
{
    if (finding)
        findings.append(*finding);
}

// A tutor's or co-teacher's reasons: the trainer's calendar, then another
// course's day holding the trainer in the same role.
QList<Finding> supportReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId,
                              const std::function<Id(const SavedSlot &)> &held, Reason taken)
{
    QList<Finding> findings;
    add(findings, trainerCalendarReason(facts, c, trainerId));
    add(findings, takenReason(facts, c, trainerId, held, taken));
    return findings;
}

} // namespace

Effect effectOf(Reason reason)
{
    switch (reason) {
    case Reason::RoomTaken:
    case Reason::TutorTaken:
    case Reason::CoTeacherTaken:
    case Reason::Holiday:
    case Reason::Sunday:
        return Effect::Refused;
    case Reason::HoursPlaced:
    case Reason::NoPeriod:
    case Reason::OutsidePeriod:
    case Reason::SubjectLimit:
    case Reason::DailyMaximum:
    case Reason::TrainerUnavailable:
    case Reason::TrainerBusy:
    case Reason::RoomUnavailable:
        break;
    }
    return Effect::Hidden;
}

QList<Finding> dayReasons(const PlanningFacts &facts, const QDate &date)
{
    QList<Finding> findings;
    if (!date.isValid())
        return findings;
    if (date.dayOfWeek() == Qt::Sunday)
        findings.append({Reason::Sunday, QStringLiteral("Domenica")});
    if (const std::optional<QString> description = facts.holiday(date))
        findings.append({Reason::Holiday, QStringLiteral("Giorno festivo (%1)").arg(*description)});
    return findings;
}

QList<Finding> distributionReasons(const PlanningFacts &facts, const SlotContext &c, const DistributionFacts &d)
{
    QList<Finding> findings;
    add(findings, hoursReason(c, d));
    add(findings, periodReason(c, d));
    if (facts.limitClosed(c.courseId, d.subjectId, c.weekday, c.slot))
        findings.append({Reason::SubjectLimit,
                         QStringLiteral("Materia esclusa per il corso il ") + c.weekday + inSlot(c.slot)});
    add(findings, dailyMaximumReason(facts, c, d.subjectId));
    add(findings, trainerCalendarReason(facts, c, d.trainerId));
    add(findings, takenReason(facts, c, d.trainerId, [](const SavedSlot &s) { return s.teacherId; },
                              Reason::TrainerBusy));
    return findings;
}

QList<Finding> roomReasons(const PlanningFacts &facts, const SlotContext &c, qint64 roomId)
{
    QList<Finding> findings;
    if (const CalendarRow *row = facts.roomClosed(roomId, c.date, c.weekday, c.slot))
        findings.append({Reason::RoomUnavailable,
                         QStringLiteral("Aula non disponibile ") + whenClosed(*row) + inSlot(c.slot)});
    add(findings, takenReason(facts, c, roomId, [](const SavedSlot &s) { return s.roomId; }, Reason::RoomTaken));
    return findings;
}

QList<Finding> tutorReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId)
{
    return supportReasons(facts, c, trainerId, [](const SavedSlot &s) { return s.tutorId; }, Reason::TutorTaken);
}

QList<Finding> coTeacherReasons(const PlanningFacts &facts, const SlotContext &c, qint64 trainerId)
{
    return supportReasons(facts, c, trainerId, [](const SavedSlot &s) { return s.coTeacherId; },
                          Reason::CoTeacherTaken);
}

QString heldText(Reason reason, const QString &course, int slot)
{
    QString opening;
    switch (reason) {
    case Reason::TrainerBusy:
        opening = QStringLiteral("Formatore già impegnato nel corso ");
        break;
    case Reason::RoomTaken:
        opening = QStringLiteral("Aula già assegnata al corso ");
        break;
    case Reason::TutorTaken:
        opening = QStringLiteral("Tutor già impegnato nel corso ");
        break;
    case Reason::CoTeacherTaken:
        opening = QStringLiteral("Co-docente già impegnato nel corso ");
        break;
    default:
        break;
    }
    return opening + course + inSlot(slot);
}

QString dailyMaximumText(int maximum)
{
    return QStringLiteral("Materia già al massimo di %1 ore nel giorno").arg(maximum);
}

bool hidden(const QList<Finding> &findings)
{
    for (const Finding &finding : findings)
        if (effectOf(finding.reason) == Effect::Hidden)
            return true;
    return false;
}

QStringList textsOf(const QList<Finding> &findings)
{
    QStringList texts;
    for (const Finding &f : findings)
        texts << f.text;
    return texts;
}

} // namespace timetable::rules
