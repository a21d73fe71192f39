// A holiday (a day and month, every year) holds no lessons.

#include "Rule.h"

#include "DateNotices.h"
#include "DateText.h"
#include "WriteTransaction.h"

namespace timetable::rules {

namespace {

std::optional<QString> holidayText(const PlanningFacts &facts, const QDate &date)
{
    if (const std::optional<QString> description = facts.holiday(date))
        return QStringLiteral("Giorno festivo (%1)").arg(*description);
    return std::nullopt;
}

class Holiday final : public Rule {
public:
    Reason reason() const override { return Reason::Holiday; }
    // The date field refuses the date before any list is shown.
    Effect effect() const override { return Effect::Refused; }
    bool judges(Target target) const override { return target == Target::Date; }

    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c, const Candidate &) const override
    {
        return holidayText(facts, c.date);
    }

    // None: the date is not a row of a list.
    std::optional<QString> listFilter(const ListColumns &, const SlotContext &, QVariantList &) const override
    {
        return std::nullopt;
    }

    // None: the date field refuses a holiday, in the words of DateNotices.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s, Target) const override
    {
        if (const std::optional<QString> text = holidayText(lessons.facts, s.date))
            return {{0, Clash::Holiday, 0, *text}};
        return {};
    }

    // A day saved before its date became a holiday is refused too.
    std::optional<SaveStep> saveStep() const override { return SaveStep::Date; }
    SaveFinding saveCheck(const DayUnderSave &d) const override
    {
        if (!d.day.date.isValid())
            return {};
        const fb::Rows holidays = d.read.select(QStringLiteral("select ggfest, mmfest from f10festivi"));
        for (int r = 0; r < holidays.rowCount(); ++r) {
            const auto holiday = holidayDate(holidays.value(r, 0), holidays.value(r, 1));
            if (holiday && holiday->day == d.day.date.day() && holiday->month == d.day.date.month())
                return {holidayNotice(dateText(d.day.date)), {}};
        }
        return {};
    }

    // None: a saved day on a holiday is the saved lessons' check's to tell.
    QList<integrity::Finding> sweep(ReadSnapshot &) const override { return {}; }
};

} // namespace

const Rule &holidayRule()
{
    static const Holiday rule;
    return rule;
}

} // namespace timetable::rules
