// A Sunday holds no lessons.

#include "Rule.h"

#include "DateNotices.h"
#include "DateText.h"

namespace timetable::rules {

namespace {

const QString kSunday = QStringLiteral("Domenica");

bool isSunday(const QDate &date)
{
    return date.isValid() && date.dayOfWeek() == Qt::Sunday;
}

class Sunday final : public Rule {
public:
    Reason reason() const override { return Reason::Sunday; }
    // The date field refuses the date before any list is shown.
    Effect effect() const override { return Effect::Refused; }
    bool judges(Target target) const override { return target == Target::Date; }

    std::optional<QString> check(const PlanningFacts &, const SlotContext &c, const Candidate &) const override
    {
        if (isSunday(c.date))
            return kSunday;
        return std::nullopt;
    }

    // None: the date is not a row of a list.
    std::optional<QString> listFilter(const ListColumns &, const SlotContext &, QVariantList &) const override
    {
        return std::nullopt;
    }

    // None: the date field refuses a Sunday, in the words of DateNotices.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    QList<LessonFinding> lessonCheck(const LessonContext &, const SavedSlot &s, Target) const override
    {
        if (!isSunday(s.date))
            return {};
        return {{0, Clash::Sunday, 0, kSunday}};
    }

    std::optional<SaveStep> saveStep() const override { return SaveStep::Date; }
    SaveFinding saveCheck(const DayUnderSave &d) const override
    {
        if (!isSunday(d.day.date))
            return {};
        return {sundayNotice(dateText(d.day.date)), {}};
    }

    // None: a saved day on a Sunday is the saved lessons' check's to tell.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &sundayRule()
{
    static const Sunday rule;
    return rule;
}

} // namespace timetable::rules
