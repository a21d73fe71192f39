// A distribution without dates (either end of its period empty) goes into
// no slot.

#include "Rule.h"

namespace timetable::rules {

namespace {

class NoPeriod final : public Rule {
public:
    Reason reason() const override { return Reason::NoPeriod; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Distributions; }

    std::optional<QString> check(const PlanningFacts &, const SlotContext &,
                                 const Candidate &candidate) const override
    {
        const DistributionFacts *d = candidate.distribution;
        if (d && (!d->dal.isValid() || !d->al.isValid()))
            return QStringLiteral("Ripartizione senza date");
        return std::nullopt;
    }

    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &, QVariantList &) const override
    {
        return QStringLiteral(" AND %1.dal IS NOT NULL AND %1.al IS NOT NULL").arg(columns.distribution);
    }

    // None: the list leaves the distribution out; its pick asks check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    // None: the saved lessons' check looks at what changes of holidays,
    // calendars, limits and maxima break, not at the distributions' dates.
    QList<LessonFinding> lessonCheck(const LessonContext &, const SavedSlot &, Target) const override { return {}; }

    // None: the slot's list and its pick judged the distribution's dates.
    std::optional<SaveStep> saveStep() const override { return std::nullopt; }
    SaveFinding saveCheck(const DayUnderSave &) const override { return {}; }

    // None: not a fault of the saved days.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &noPeriodRule()
{
    static const NoPeriod rule;
    return rule;
}

} // namespace timetable::rules
