// A trainer's calendar closes slots to him, on a date or every week on a
// weekday: as the distribution's teacher, as a tutor or as a co-teacher.

#include "Rule.h"

#include "RuleWords.h"
#include "SlotHolders.h"
#include "Unavailability.h"

namespace timetable::rules {

namespace {

const QString kClosed = QStringLiteral("Formatore non disponibile ");

class TrainerCalendar final : public Rule {
public:
    Reason reason() const override { return Reason::TrainerUnavailable; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override
    {
        return target == Target::Distributions || target == Target::Tutors || target == Target::CoTeachers;
    }

    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        if (const CalendarRow *row = facts.trainerClosed(candidate.holderId(), c.date, c.weekday, c.slot))
            return kClosed + whenClosed(*row) + inSlot(c.slot);
        return std::nullopt;
    }

    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        return trainerFree(columns.holder, c, params);
    }

    // None: the list leaves the trainer out; a distribution's pick asks
    // check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s, Target target) const override
    {
        const SlotHolder &holder = holderOf(target);
        const Id &id = s.*holder.saved;
        if (!id)
            return {};
        const CalendarRow *row = lessons.facts.trainerClosed(*id, s.date, s.weekday, s.slot);
        if (!row)
            return {};
        const Clash clash = target == Target::Tutors       ? Clash::TutorUnavailable
                            : target == Target::CoTeachers ? Clash::CoTeacherUnavailable
                                                           : Clash::TeacherUnavailable;
        return {{s.slot, clash, *id, kClosed + whenClosed(*row) + whose(s.*holder.name)}};
    }

    // None: the slot's list judged the calendar; what a calendar changed
    // later breaks is the saved lessons' check's to tell.
    std::optional<SaveStep> saveStep() const override { return std::nullopt; }
    SaveFinding saveCheck(const DayUnderSave &) const override { return {}; }

    // None: the saved lessons' check tells it.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &trainerCalendarRule()
{
    static const TrainerCalendar rule;
    return rule;
}

} // namespace timetable::rules
