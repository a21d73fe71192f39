/*
 * Finds rows that the timetable points at but that no longer exist, the hits of each slot rule,
 * and days repeated for one course on one date. Every query goes through the caller's
 * ReadSnapshot. The missing-row and duplicate queries order their rows, so their findings come out
 * grouped by date or course.
 */
#include "SlotFindings.h"

#include "DateText.h"
#include "ReadSnapshot.h"
#include "RuleTable.h"
#include "SlotReferences.h"

namespace integrity {

QList<Finding> missingRowFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    // Only days with a course set are checked; a NULL id_cor does not count as a missing row.
    const fb::Rows days = read.select(QStringLiteral(
        "select o.id, o.data, o.id_cor from f20orario o where o.id_cor is not null "
        "and not exists (select 1 from f12corsi c where c.id = o.id_cor) order by o.data, o.id"));
    for (int r = 0; r < days.rowCount(); ++r)
        found << Finding{Kind::MissingRows, QStringLiteral("Giorno %1 (orario id %2): il corso id %3 non esiste più")
                                                .arg(dateText(days.value(r, QStringLiteral("data")).toDate()),
                                                     days.value(r, QStringLiteral("id")).toString(),
                                                     days.value(r, QStringLiteral("id_cor")).toString())};
    // One query per kind of slot reference: filledSlots gives the filled slots for that suffix,
    // and each row whose rif has no match in the reference's table is reported.
    for (const SlotReference &ref : slotReferences()) {
        const fb::Rows rows = read.select(
            QStringLiteral("with s as (") + filledSlots(QLatin1String(ref.suffix))
            + QStringLiteral(") select s.id_ora, s.data, s.ora, s.rif, c.sigla_cso from s "
                             "left join f12corsi c on c.id = s.id_cor "
                             "where not exists (select 1 from %1 t where t.id = s.rif) order by s.data, s.id_ora, s.ora")
                  .arg(QString::fromLatin1(ref.table)));
        for (int r = 0; r < rows.rowCount(); ++r)
            found << Finding{Kind::MissingRows, QStringLiteral("%1, %2: %3 id %4 non esiste più")
                                                    .arg(dayName(rows, r),
                                                         slotText(rows.value(r, QStringLiteral("ora")).toInt()),
                                                         QString::fromLatin1(ref.what),
                                                         rows.value(r, QStringLiteral("rif")).toString())};
    }
    return found;
}

QList<Finding> slotRuleFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    // Each rule sweeps the snapshot itself, and the findings follow the order of ruleTable.
    for (const timetable::rules::Rule *rule : timetable::rules::ruleTable())
        found << rule->sweep(read);
    return found;
}

QList<Finding> duplicateDayFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    // p.id_cor = o.id_cor is never true for NULL, so days without a course are never reported as
    // duplicates.
    const fb::Rows rows = read.select(QStringLiteral(
        "select o.id, o.data, o.id_cor, c.sigla_cso from f20orario o left join f12corsi c on c.id = o.id_cor "
        "where exists (select 1 from f20orario p where p.id_cor = o.id_cor and p.data = o.data and p.id <> o.id) "
        "order by o.id_cor, o.data, o.id"));
    // Rows are sorted by course, date and id, so the days of each duplicate form one run. The
    // inner loop consumes a run and advances r, giving one finding per run. Days 10 and 12 of one
    // course and date give "2 giorni … (orario id 10, 12)".
    for (int r = 0; r < rows.rowCount();) {
        const QVariant course = rows.value(r, QStringLiteral("id_cor")), date = rows.value(r, QStringLiteral("data"));
        const QString code = rows.value(r, QStringLiteral("sigla_cso")).toString();
        QStringList days;
        for (; r < rows.rowCount() && rows.value(r, QStringLiteral("id_cor")) == course
               && rows.value(r, QStringLiteral("data")) == date;
             ++r)
            days << rows.value(r, QStringLiteral("id")).toString();
        found << Finding{Kind::DuplicateDays, QStringLiteral("Corso %1 (id %2): %3 giorni in data %4 (orario id %5)")
                                                  .arg(code, course.toString(), QString::number(days.size()),
                                                       dateText(date.toDate()), days.join(QStringLiteral(", ")))};
    }
    return found;
}

} // namespace integrity
