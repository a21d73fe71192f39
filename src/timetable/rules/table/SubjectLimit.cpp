// A course's own limits close slots of a weekday to a subject.

#include "Rule.h"

#include "RuleWords.h"
#include "SlotColumns.h"

namespace timetable::rules {

namespace {

QString excludedOn(const QString &weekday)
{
    return QStringLiteral("Materia esclusa per il corso il ") + weekday;
}

class SubjectLimit final : public Rule {
public:
    Reason reason() const override { return Reason::SubjectLimit; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Distributions; }

    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        const DistributionFacts *d = candidate.distribution;
        if (d && facts.limitClosed(c.courseId, d->subjectId, c.weekday, c.slot))
            return excludedOn(c.weekday) + inSlot(c.slot);
        return std::nullopt;
    }

    // Only the limits of the distribution's course count: each limit row
    // belongs to one.
    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        params << c.weekday;
        return QStringLiteral(" AND NOT EXISTS (select 1 from f18limiti_mat lim where lim.id_cor=%1 "
                              "and lim.id_mat=%2 and lim.giorno=? and lim.%3='N')")
            .arg(columns.course, columns.subjectId, slotName(c.slot));
    }

    // None: the list leaves the distribution out; its pick asks check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s, Target) const override
    {
        if (!s.subjectId || !lessons.facts.limitClosed(s.courseId, *s.subjectId, s.weekday, s.slot))
            return {};
        return {{s.slot, Clash::SubjectLimit, *s.subjectId, excludedOn(s.weekday) + whose(s.subjectCode)}};
    }

    // None: the slot's list and its pick judged the limit; what a limit
    // changed later breaks is the saved lessons' check's to tell.
    std::optional<SaveStep> saveStep() const override { return std::nullopt; }
    SaveFinding saveCheck(const DayUnderSave &) const override { return {}; }

    // None: the saved lessons' check tells it.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &subjectLimitRule()
{
    static const SubjectLimit rule;
    return rule;
}

} // namespace timetable::rules
