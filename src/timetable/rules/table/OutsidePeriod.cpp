// A distribution goes only into the days of its period, both ends
// included.

#include "Rule.h"

#include "DateText.h"

namespace timetable::rules {

namespace {

class OutsidePeriod final : public Rule {
public:
    Reason reason() const override { return Reason::OutsidePeriod; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Distributions; }

    // A distribution without dates is NoPeriod's.
    std::optional<QString> check(const PlanningFacts &, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        const DistributionFacts *d = candidate.distribution;
        if (!d || !d->dal.isValid() || !d->al.isValid())
            return std::nullopt;
        if (c.date < d->dal || c.date > d->al)
            return QStringLiteral("Data fuori dal periodo della ripartizione (dal %1 al %2)")
                .arg(dateText(d->dal), dateText(d->al));
        return std::nullopt;
    }

    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        params << c.date << c.date;
        return QStringLiteral(" AND %1.dal<=? AND %1.al>=?").arg(columns.distribution);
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

const Rule &outsidePeriodRule()
{
    static const OutsidePeriod rule;
    return rule;
}

} // namespace timetable::rules
