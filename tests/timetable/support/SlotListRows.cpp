/*
 * Writes the single rows that slot-list tests need, each through dm->query closed right after:
 * unavailability, room occupancy, subject limits, values in saved-day slots, prerequisites,
 * assigned hours and inactive courses. giornoDi gives the weekday name written in the giorno
 * columns.
 */
#include "SlotListRows.h"

#include "SlotColumns.h"
#include "Tdm.h"

namespace slot_rows {

namespace {

void run(const QString &sql, const QVariantList &params)
{
    dm->query.run(sql, params);
    dm->query.close();
}

void calendarRow(const QString &table, const QString &owner, const QString &dateColumn, qint64 id, int slot,
                 QDate date, const QString &weekday)
{
    // An invalid date stores a null date with the given weekday. A valid one stores the date's own
    // weekday and ignores the weekday passed.
    const QVariant day = date.isValid() ? QVariant(date) : QVariant();
    // Only the given slot is written, and it is marked 'N'.
    run(QStringLiteral("INSERT INTO %1 (%2, %3, giorno, %4) VALUES (?, ?, ?, 'N')")
            .arg(table, owner, dateColumn, timetable::slotName(slot)),
        {id, day, date.isValid() ? giornoDi(date) : weekday});
}

} // namespace

QString giornoDi(QDate date)
{
    static const char *names[] = {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so 11/03/2025 gives 2, index 1, "martedì".
    return QString::fromUtf8(names[date.dayOfWeek() - 1]);
}

void docenteIndisponibile(qint64 docente, int slot, QDate date, const QString &weekday)
{
    calendarRow(QStringLiteral("f09stato_doc"), QStringLiteral("id_doc"), QStringLiteral("data_doc"), docente, slot,
                date, weekday);
}

void strutturaOccupata(qint64 struttura, int slot, QDate date, const QString &weekday)
{
    calendarRow(QStringLiteral("f03occ_stru"), QStringLiteral("id_lab"), QStringLiteral("data"), struttura, slot,
                date, weekday);
}

void limite(qint64 corso, qint64 materia, const QString &weekday, int slot)
{
    run(QStringLiteral("INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, %1) VALUES (?, ?, ?, 'N')")
            .arg(timetable::slotName(slot)),
        {corso, materia, weekday});
}

void inGiorno(qint64 corso, QDate date, int slot, const QString &suffix, qint64 id)
{
    // The day row is created on first use, so several calls for the same course and date fill one
    // row.
    dm->query.run(QStringLiteral("select id from f20orario where id_cor=? and data=?"), {corso, date});
    const bool exists = dm->query.rowCount() > 0;
    dm->query.close();
    if (!exists)
        run(QStringLiteral("INSERT INTO f20orario (id_cor, data, giorno) VALUES (?, ?, ?)"),
            {corso, date, giornoDi(date)});
    // suffix chooses which column of the slot is set, such as id_doc.
    run(QStringLiteral("UPDATE f20orario SET %1=? where id_cor=? and data=?").arg(timetable::slotColumn(slot, suffix)),
        {id, corso, date});
}

void requisito(qint64 ripartizione, qint64 prerequisito)
{
    run(QStringLiteral("INSERT INTO f21requisiti (id_rud, id_rud_lim) VALUES (?, ?)"), {ripartizione, prerequisito});
}

void assegnate(qint64 ripartizione, int ore)
{
    // hresto is kept at hprev minus the hours given.
    run(QStringLiteral("UPDATE f13rip_ud SET hassegn=?, hresto=hprev-? WHERE id=?"), {ore, ore, ripartizione});
}

void disattiva(qint64 corso)
{
    run(QStringLiteral("UPDATE f12corsi SET attivo='N' WHERE id=?"), {corso});
}

} // namespace slot_rows
