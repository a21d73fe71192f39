// A distribution goes into a slot only while it has hours left: planned
// above assigned, the day on screen counted as it is.

#include "Rule.h"

#include "PlanningRules.h"
#include "RuleWords.h"

namespace timetable::rules {

namespace {

// "Ora 3) [2 - M1] : Ore previste 10   -   Ore assegnate 9"
QString overPlanLine(int slot, const Distribution &d)
{
    return QStringLiteral("Ora %1) %2 : Ore previste %3   -   Ore assegnate %4")
        .arg(QString::number(slot), d.label(), QString::number(d.hprev), QString::number(d.hassegn));
}

class HoursLeft final : public Rule {
public:
    Reason reason() const override { return Reason::HoursPlaced; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Distributions; }

    std::optional<QString> check(const PlanningFacts &, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        if (!candidate.distribution)
            return std::nullopt;
        const DistributionFacts &d = *candidate.distribution;
        if (!d.hprev || !d.hassegn)
            return QStringLiteral("Ore della ripartizione non impostate");
        const qint64 assigned = *d.hassegn + c.day.assignedCorrection(c.slot, d.id);
        if (*d.hprev <= assigned)
            return QStringLiteral("Ore già tutte assegnate (%1 su %2)").arg(assigned).arg(*d.hprev);
        return std::nullopt;
    }

    // Null hours compare to nothing: such a distribution is left out too.
    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        const QString &d = columns.distribution;
        return QStringLiteral(" AND %1.hprev>%1.hassegn").arg(d)
            + byIdOf(d + QStringLiteral(".id"), c.day.assignedCorrections(c.slot), params);
    }

    // None: the list leaves the distribution out; its pick asks check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    // None: a saved lesson is itself one of its distribution's assigned
    // hours; the save refuses a day that takes more than the plan.
    QList<LessonFinding> lessonCheck(const LessonContext &, const SavedSlot &, Target) const override { return {}; }

    // Every distribution the day places, counting all its slots of the day
    // against the hours assigned now, those the day held before given back.
    std::optional<SaveStep> saveStep() const override { return SaveStep::PlannedHours; }
    SaveFinding saveCheck(const DayUnderSave &d) const override
    {
        const SlotDistributions after = placedIn(d.day);
        SaveFinding found;
        for (int i = 0; i < kSlotCount; ++i) {
            if (!after[i])
                continue;
            const qint64 id = *after[i];
            const auto it = d.known.find(id);
            if (it == d.known.end())
                return {QStringLiteral("Ora %1: la ripartizione assegnata non è più presente in archivio!").arg(i + 1),
                        {}};
            const int piu = slotsHolding(after, id);
            const int meno = slotsHolding(d.before, id);
            if (planning::remainingHours(int(it->hprev), int(it->hassegn) + piu - meno) < 0)
                found.lines.append({i + 1, 0, overPlanLine(i + 1, *it)});
        }
        return found;
    }

    // None: the integrity check holds each distribution's assigned hours to
    // its saved slots (DistributionCounters), a finding of another kind.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &hoursLeftRule()
{
    static const HoursLeft rule;
    return rule;
}

} // namespace timetable::rules
