#include "SlotFindings.h"

#include "DateText.h"
#include "ReadSnapshot.h"
#include "SlotColumns.h"
#include "TimetableDay.h"

namespace integrity {

namespace {

// A slot column that holds the id of a row of another table.
struct SlotReference {
    const char *suffix;
    const char *table;
    const char *nameColumn; // what names the row to a person
    const char *what;       // "la ripartizione" …
};

const SlotReference kReferences[] = {
    {"id_rud", "f13rip_ud", nullptr, "la ripartizione"},
    {"id_mod", "f16moduli", "sigla_mod", "il modulo"},
    {"id_mat", "f04materie", "sigla_mat", "la materia"},
    {"id_doc", "f07docenti", "nominativo", "il docente"},
    {"id_str", "f02strutture", "sigla_lab", "l'aula"},
    {"id_tut", "f07docenti", "nominativo", "il tutor"},
    {"id_codoc", "f07docenti", "nominativo", "il co-docente"},
};

// The roles that one person or room can fill only once per hour; each is
// compared with the same role only, as the day's save does.
const SlotReference *const kBooked[] = {&kReferences[3], &kReferences[4], &kReferences[5], &kReferences[6]};

QString slotText(int slot)
{
    return QStringLiteral("%1ª ora").arg(slot);
}

// Every filled slot of a role, one row per day and slot: the day's id,
// date and course, the slot number and the id it holds.
QString slotsOfRole(const SlotReference &ref)
{
    QStringList branches;
    for (int n = 1; n <= timetable::kSlotCount; ++n) {
        const QString column = timetable::slotColumn(n, QString::fromLatin1(ref.suffix));
        branches << QStringLiteral("select id AS id_ora, data, id_cor, %1 AS ora, %2 AS rif from f20orario "
                                   "where %2 is not null")
                        .arg(n)
                        .arg(column);
    }
    return branches.join(QStringLiteral(" union all "));
}

QString dayName(const fb::Rows &rows, int r)
{
    return QStringLiteral("Giorno %1, corso %2 (orario id %3)")
        .arg(dateText(rows.value(r, QStringLiteral("data")).toDate()),
             rows.value(r, QStringLiteral("sigla_cso")).toString(), rows.value(r, QStringLiteral("id_ora")).toString());
}

} // namespace

QList<Finding> missingRowFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    const fb::Rows days = read.select(QStringLiteral(
        "select o.id, o.data, o.id_cor from f20orario o where o.id_cor is not null "
        "and not exists (select 1 from f12corsi c where c.id = o.id_cor) order by o.data, o.id"));
    for (int r = 0; r < days.rowCount(); ++r)
        found << Finding{Kind::MissingRows, QStringLiteral("Giorno %1 (orario id %2): il corso id %3 non esiste più")
                                                .arg(dateText(days.value(r, QStringLiteral("data")).toDate()),
                                                     days.value(r, QStringLiteral("id")).toString(),
                                                     days.value(r, QStringLiteral("id_cor")).toString())};
    for (const SlotReference &ref : kReferences) {
        const fb::Rows rows = read.select(
            QStringLiteral("with s as (") + slotsOfRole(ref)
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

QList<Finding> doubleBookingFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    for (const SlotReference *ref : kBooked) {
        const fb::Rows rows = read.select(
            QStringLiteral("with s as (") + slotsOfRole(*ref)
            + QStringLiteral("), doppi as (select data, ora, rif from s group by data, ora, rif having count(*) > 1) "
                             "select s.data, s.ora, s.rif, s.id_ora, c.sigla_cso, t.%1 AS nome from s "
                             "join doppi d on d.data = s.data and d.ora = s.ora and d.rif = s.rif "
                             "left join f12corsi c on c.id = s.id_cor left join %2 t on t.id = s.rif "
                             "order by s.data, s.ora, s.rif, c.sigla_cso, s.id_ora")
                  .arg(QString::fromLatin1(ref->nameColumn), QString::fromLatin1(ref->table)));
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
            found << Finding{Kind::DoubleBooking,
                             QStringLiteral("%1, %2: %3 %4 (id %5) è in %6 corsi: %7 (orario id %8)")
                                 .arg(dateText(date.toDate()), slotText(slot.toInt()), QString::fromLatin1(ref->what),
                                      name, id.toString(), QString::number(courses.size()),
                                      courses.join(QStringLiteral(", ")), days.join(QStringLiteral(", ")))};
        }
    }
    return found;
}

QList<Finding> dailyMaximumFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    const fb::Rows rows = read.select(
        QStringLiteral("with s as (") + slotsOfRole(kReferences[2])
        + QStringLiteral(") select s.id_ora, s.data, c.sigla_cso, m.sigla_mat, m.maxh, count(*) AS ore from s "
                         "join f04materie m on m.id = s.rif left join f12corsi c on c.id = s.id_cor "
                         "where m.maxh > 0 group by s.id_ora, s.data, c.sigla_cso, m.sigla_mat, m.maxh "
                         "having count(*) > m.maxh order by s.data, c.sigla_cso, s.id_ora, m.sigla_mat"));
    for (int r = 0; r < rows.rowCount(); ++r)
        found << Finding{Kind::DailyMaximum,
                         QStringLiteral("%1: la materia %2 ha %3 ore, oltre il massimo di %4 ore nel giorno")
                             .arg(dayName(rows, r), rows.value(r, QStringLiteral("sigla_mat")).toString().trimmed(),
                                  rows.value(r, QStringLiteral("ore")).toString(),
                                  rows.value(r, QStringLiteral("maxh")).toString())};
    return found;
}

QList<Finding> duplicateDayFindings(ReadSnapshot &read)
{
    QList<Finding> found;
    const fb::Rows rows = read.select(QStringLiteral(
        "select o.id, o.data, o.id_cor, c.sigla_cso from f20orario o left join f12corsi c on c.id = o.id_cor "
        "where exists (select 1 from f20orario p where p.id_cor = o.id_cor and p.data = o.data and p.id <> o.id) "
        "order by o.id_cor, o.data, o.id"));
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
