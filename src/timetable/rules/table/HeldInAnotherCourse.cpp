/*
 * Implements the rule shared by every slot holder (teacher, room, tutor, co-teacher): one id may
 * not be held in the same role by two days in one slot of one date. holder() picks, from the
 * target in the words, which fields and which column suffix are compared. check() and
 * lessonCheck() work on the saved slots in memory, saveCheck() on the same date's rows as
 * committed, and sweep() finds the clashes with one SQL query. courseHoldingNow() asks the
 * database directly, for a pick's notice.
 */
#include "HeldInAnotherCourse.h"

#include "DateText.h"
#include "ReadSnapshot.h"
#include "RuleWords.h"
#include "SlotColumns.h"
#include "SlotReferences.h"
#include "Tdm.h"

namespace timetable::rules {

QString HeldInAnotherCourse::heldText(const QString &course, int slot) const
{
    return m_words.opening + course + inSlot(slot);
}

std::optional<QString> HeldInAnotherCourse::check(const PlanningFacts &facts, const SlotContext &c,
                                                  const Candidate &candidate) const
{
    const qint64 id = candidate.holderId();
    QString found;
    for (const SavedSlot *saved : facts.savedIn(c.date, c.slot)) {
        // holder().saved is a member pointer to the role's field, so one loop serves all four
        // holders; days of the edited course are skipped because they are the day on screen.
        if (saved->courseId == c.courseId || saved->*holder().saved != id)
            continue;
        // Keeps the smallest code, not the first seen, so the answer does not depend on the list's
        // order: "OSS-3" then "OSS-2" ends with "OSS-2".
        if (found.isEmpty() || saved->courseCode < found)
            found = saved->courseCode;
    }
    if (found.isEmpty())
        return std::nullopt;
    return heldText(found, c.slot);
}

QList<LessonFinding> HeldInAnotherCourse::lessonCheck(const LessonContext &lessons, const SavedSlot &s,
                                                      Target) const
{
    const Id &id = s.*holder().saved;
    // A slot with nobody in this role can clash with nothing.
    if (!id)
        return {};
    QList<LessonFinding> found;
    for (const SavedSlot *other : lessons.facts.savedIn(s.date, s.slot)) {
        // A day is compared only with other days; dayId, not the course, tells them apart here.
        if (other->dayId == s.dayId || other->*holder().saved != id)
            continue;
        // When both days are in scope, only the later one (higher dayId) reports the pair. An
        // out-of-scope day is always reported from s, since nothing else will report it.
        if (inScope(*other, lessons.scope) && other->dayId > s.dayId)
            continue;
        found.append({s.slot, m_words.clash, *id, m_words.opening + other->courseCode + whose(s.*holder().name)});
    }
    return found;
}

SaveFinding HeldInAnotherCourse::saveCheck(const DayUnderSave &d) const
{
    SaveFinding found;
    const QString suffix = QLatin1String(holder().suffix);
    // Slots are numbered from 1, matching the column names slotColumn(n, suffix) builds.
    for (int n = 1; n <= kSlotCount; ++n) {
        const Id mine = d.day.slot(n).*holder().onDay;
        if (!mine)
            continue;
        for (int r = 0; r < d.sameDate.rowCount(); ++r) {
            // Rows of the course being saved are its own days and cannot clash with it.
            if (idOf(d.sameDate.value(r, QStringLiteral("id_cor"))) == d.day.courseId)
                continue;
            if (idOf(d.sameDate.value(r, slotColumn(n, suffix))) == mine)
                found.lines.append(
                    {n, r,
                     QString::fromUtf8(m_words.saveLine)
                         .arg(QString::number(n), d.sameDate.value(r, QStringLiteral("sigla_cso")).toString())});
        }
    }
    return found;
}

QList<integrity::Finding> HeldInAnotherCourse::sweep(ReadSnapshot &read) const
{
    const integrity::SlotReference &ref = integrity::referenceOf(QLatin1String(holder().suffix));
    // doppi keeps the (date, slot, holder) triples held more than once; joining back returns every
    // row of each such triple, sorted so that a triple's rows are adjacent.
    const fb::Rows rows = read.select(
        QStringLiteral("with s as (") + integrity::filledSlots(QLatin1String(ref.suffix))
        + QStringLiteral("), doppi as (select data, ora, rif from s group by data, ora, rif having count(*) > 1) "
                         "select s.data, s.ora, s.rif, s.id_ora, c.sigla_cso, t.%1 AS nome from s "
                         "join doppi d on d.data = s.data and d.ora = s.ora and d.rif = s.rif "
                         "left join f12corsi c on c.id = s.id_cor left join %2 t on t.id = s.rif "
                         "order by s.data, s.ora, s.rif, c.sigla_cso, s.id_ora")
              .arg(QString::fromLatin1(ref.nameColumn), QString::fromLatin1(ref.table)));
    QList<integrity::Finding> found;
    // No increment here: the inner loop moves r past the whole group of one triple, and it always
    // consumes at least the first row.
    for (int r = 0; r < rows.rowCount();) {
        const QVariant date = rows.value(r, QStringLiteral("data")), slot = rows.value(r, QStringLiteral("ora")),
                       id = rows.value(r, QStringLiteral("rif"));
        QStringList courses, days;
        const QString name = rows.value(r, QStringLiteral("nome")).toString().trimmed();
        for (; r < rows.rowCount() && rows.value(r, QStringLiteral("data")) == date
               && rows.value(r, QStringLiteral("ora")) == slot && rows.value(r, QStringLiteral("rif")) == id;
             ++r) {
            courses << rows.value(r, QStringLiteral("sigla_cso")).toString();
            days << rows.value(r, QStringLiteral("id_ora")).toString();
        }
        // Two rows of courses A and B, with day ids 7 and 9, give "… è in 2 corsi: A, B (orario id
        // 7, 9)".
        found << integrity::Finding{integrity::Kind::DoubleBooking,
                                    QStringLiteral("%1, %2: %3 %4 (id %5) è in %6 corsi: %7 (orario id %8)")
                                        .arg(dateText(date.toDate()), integrity::slotText(slot.toInt()),
                                             QString::fromLatin1(ref.what), name, id.toString(),
                                             QString::number(courses.size()), courses.join(QStringLiteral(", ")),
                                             days.join(QStringLiteral(", ")))};
    }
    return found;
}

QString courseHoldingNow(Tdm &dm, const SlotHolder &holder, const SlotContext &c, qint64 id)
{
    // Ordering by code and keeping one row gives the smallest code, as check() does.
    dm.query.run(QStringLiteral("select f20orario.id_cor, f12corsi.sigla_cso from f20orario "
                                "LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id "
                                "where f20orario.data=? and f20orario.%1=? and f20orario.id_cor<>? "
                                "order by f12corsi.sigla_cso ROWS 1")
                     .arg(slotColumn(c.slot, QLatin1String(holder.suffix))),
                 {c.date, id, c.courseId});
    QString code;
    if (dm.query.rowCount() > 0) {
        code = dm.query.field(QStringLiteral("sigla_cso")).toString().trimmed();
        // A course without a code (or removed) still holds the slot.
        if (code.isEmpty())
            code = dm.query.field(QStringLiteral("id_cor")).toString();
    }
    // The query is closed whether or not a row was found, so dm.query is free for the caller.
    dm.query.close();
    return code;
}

} // namespace timetable::rules
