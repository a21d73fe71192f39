// A room's calendar closes slots to it, on a date or every week on a
// weekday.

#include "Rule.h"

#include "RuleWords.h"
#include "SlotHolders.h"
#include "Unavailability.h"

namespace timetable::rules {

namespace {

const QString kClosed = QStringLiteral("Aula non disponibile ");

class RoomCalendar final : public Rule {
public:
    Reason reason() const override { return Reason::RoomUnavailable; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Rooms; }

    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        if (const CalendarRow *row = facts.roomClosed(candidate.holderId(), c.date, c.weekday, c.slot))
            return kClosed + whenClosed(*row) + inSlot(c.slot);
        return std::nullopt;
    }

    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        return roomFree(columns.holder, c, params);
    }

    // None: the list leaves the room out.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s, Target target) const override
    {
        const SlotHolder &holder = holderOf(target);
        const Id &id = s.*holder.saved;
        if (!id)
            return {};
        if (const CalendarRow *row = lessons.facts.roomClosed(*id, s.date, s.weekday, s.slot))
            return {{s.slot, Clash::RoomUnavailable, *id, kClosed + whenClosed(*row) + whose(s.*holder.name)}};
        return {};
    }

    // None: the slot's list judged the calendar; what a calendar changed
    // later breaks is the saved lessons' check's to tell.
    std::optional<SaveStep> saveStep() const override { return std::nullopt; }
    SaveFinding saveCheck(const DayUnderSave &) const override { return {}; }

    // None: the saved lessons' check tells it.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &roomCalendarRule()
{
    static const RoomCalendar rule;
    return rule;
}

} // namespace timetable::rules
