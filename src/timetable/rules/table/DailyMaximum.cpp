// A subject has at most its daily maximum of hours ("Max ore giornaliere")
// in a course's day; none (null, 0 or less) is no limit.

#include "Rule.h"

#include "ReadSnapshot.h"
#include "RuleWords.h"
#include "SlotColumns.h"
#include "SlotReferences.h"
#include "WriteTransaction.h"

#include <QMap>

namespace timetable::rules {

namespace {

// The subject's slots in the saved day of s, from the first up to s.
int hoursUpTo(const PlanningFacts &facts, const SavedSlot &s)
{
    int hours = 0;
    for (int n = 1; n <= s.slot; ++n)
        for (const SavedSlot *saved : facts.savedIn(s.date, n))
            if (saved->dayId == s.dayId && saved->subjectId == s.subjectId)
                ++hours;
    return hours;
}

class DailyMaximum final : public Rule {
public:
    Reason reason() const override { return Reason::DailyMaximum; }
    Effect effect() const override { return Effect::Hidden; }
    bool judges(Target target) const override { return target == Target::Distributions; }

    // The course's saved days of the date other than the one on screen,
    // and the day on screen besides the slot being filled.
    std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                 const Candidate &candidate) const override
    {
        if (!candidate.distribution)
            return std::nullopt;
        const qint64 subjectId = candidate.distribution->subjectId;
        const std::optional<int> maximum = facts.dailyMaximum(subjectId);
        if (!maximum)
            return std::nullopt;
        const int hours = facts.subjectHours(c.courseId, c.date, subjectId, c.day.dayId)
            + c.day.subjectHoursBesides(c.slot, subjectId);
        if (hours < *maximum)
            return std::nullopt;
        return QStringLiteral("Materia già al massimo di %1 ore nel giorno").arg(*maximum);
    }

    // The same count in SQL. The sum reads the subject again under an alias
    // of its own: an aggregate of outer columns only would belong to the
    // outer query.
    std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                      QVariantList &params) const override
    {
        const QString &subject = columns.subject;
        QStringList stored;
        for (int n = 1; n <= kSlotCount; ++n)
            stored << QStringLiteral("IIF(o.%1=ms.id, 1, 0)").arg(slotColumn(n, QStringLiteral("id_mat")));
        QString sql =
            QStringLiteral(" AND (COALESCE(%1.maxh, 0)<=0 OR %1.maxh>COALESCE((select sum(%2) from f20orario o "
                           "INNER JOIN f04materie ms ON ms.id=%1.id where o.data=? and o.id_cor=%3 and o.id<>?), 0)")
                .arg(subject, stored.join(QLatin1Char('+')), columns.course);
        params << c.date << c.day.dayId.value_or(0);
        sql += byIdOf(subject + QStringLiteral(".id"), c.day.subjectHoursBesides(c.slot), params);
        return sql + QLatin1Char(')');
    }

    // None: the list leaves the distribution out; its pick asks check() again.
    QString pickNotice(Tdm &, const SlotContext &, qint64) const override { return {}; }

    // Each slot of the subject beyond the maximum, in its own day.
    QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s, Target) const override
    {
        if (!s.subjectId)
            return {};
        const std::optional<int> maximum = lessons.facts.dailyMaximum(*s.subjectId);
        if (!maximum || hoursUpTo(lessons.facts, s) <= *maximum)
            return {};
        return {{s.slot, Clash::DailyMaximum, *s.subjectId,
                 QStringLiteral("Materia oltre il massimo di %1 ore nel giorno").arg(*maximum)
                     + whose(s.subjectCode)}};
    }

    // The day is its course's only day of the date: its own slots are all
    // the hours the subject has there. One line per subject over its
    // maximum, in the order of its first slot: "Materia ITA: 3 ore (1ª,
    // 2ª, 5ª ora), oltre il massimo di 2 ore nel giorno".
    std::optional<SaveStep> saveStep() const override { return SaveStep::DailyMaximum; }
    SaveFinding saveCheck(const DayUnderSave &d) const override
    {
        QList<qint64> subjects; // in the order of their first slot
        QMap<qint64, QList<int>> slotsOf;
        for (int n = 1; n <= kSlotCount; ++n)
            if (const Id &subject = d.day.slot(n).id_mat) {
                if (!slotsOf.contains(*subject))
                    subjects << *subject;
                slotsOf[*subject] << n;
            }
        SaveFinding found;
        for (const qint64 subject : subjects) {
            const fb::Rows row =
                d.read.select(QStringLiteral("select sigla_mat, maxh from f04materie where id=?"), {subject});
            if (row.isEmpty())
                continue;
            const std::optional<int> maximum = dailyMaximumOf(row.value(0, 1));
            const QList<int> held = slotsOf.value(subject);
            if (!maximum || held.size() <= *maximum)
                continue;
            QStringList ordinals;
            for (const int n : held)
                ordinals << QString::number(n) + QStringLiteral("ª");
            found.lines.append({held.front(), 0,
                                QStringLiteral("Materia %1: %2 ore (%3 ora), oltre il massimo di %4 ore nel giorno")
                                    .arg(row.value(0, 0).toString().trimmed(), QString::number(held.size()),
                                         ordinals.join(QStringLiteral(", ")), QString::number(*maximum))});
        }
        return found;
    }

    // Every saved day holding a subject beyond its maximum.
    QList<integrity::Finding> sweep(ReadSnapshot &read) const override
    {
        const fb::Rows rows = read.select(
            QStringLiteral("with s as (") + integrity::filledSlots(QStringLiteral("id_mat"))
            + QStringLiteral(") select s.id_ora, s.data, c.sigla_cso, m.sigla_mat, m.maxh, count(*) AS ore from s "
                             "join f04materie m on m.id = s.rif left join f12corsi c on c.id = s.id_cor "
                             "where m.maxh > 0 group by s.id_ora, s.data, c.sigla_cso, m.sigla_mat, m.maxh "
                             "having count(*) > m.maxh order by s.data, c.sigla_cso, s.id_ora, m.sigla_mat"));
        QList<integrity::Finding> found;
        for (int r = 0; r < rows.rowCount(); ++r)
            found << integrity::Finding{
                integrity::Kind::DailyMaximum,
                QStringLiteral("%1: la materia %2 ha %3 ore, oltre il massimo di %4 ore nel giorno")
                    .arg(integrity::dayName(rows, r), rows.value(r, QStringLiteral("sigla_mat")).toString().trimmed(),
                         rows.value(r, QStringLiteral("ore")).toString(),
                         rows.value(r, QStringLiteral("maxh")).toString())};
        return found;
    }
};

} // namespace

const Rule &dailyMaximumRule()
{
    static const DailyMaximum rule;
    return rule;
}

} // namespace timetable::rules
