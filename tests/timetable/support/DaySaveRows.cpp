/*
 * Builds the rows that the tests of saving and deleting days use, through the planning_rows
 * helpers, and reads back days, counters and slot counts with SQL on f20orario and f13rip_ud.
 * buildSchool comes first and gives the ids. newDay and place then fill an in-memory Day as the
 * editor does, and openDay, counters, slotsHolding and dayCount read back what saving stored.
 * setAssigned and setPlanned change the hours directly, keeping hresto equal to hprev minus
 * hassegn.
 */
#include "DaySaveRows.h"

#include "DataFixture.h"
#include "PlanningRows.h"
#include "DayRow.h"
#include "SlotColumns.h"

using namespace timetable;

namespace day_rows {

namespace {

// Creates the distribution with 10 planned hours and copies what placing it writes into a slot:
// the unit number as text, and the surname followed by " A.".
Rud rud(qint64 unita, int nud, qint64 modulo, qint64 materia, const QString &matCode, qint64 docente,
        const QString &cognome)
{
    Rud r;
    r.id = planning_rows::ripartizione(unita, docente, 10);
    r.mod = modulo;
    r.mat = materia;
    r.doc = docente;
    r.nud = QString::number(nud);
    r.matCode = matCode;
    r.docName = cognome + QStringLiteral(" A.");
    return r;
}

} // namespace

School buildSchool()
{
    using namespace planning_rows;
    // Both courses and both modules span the whole of 2025.
    const QDate from(2025, 1, 1), to(2025, 12, 31);
    School s;
    s.oss1 = {corso(QStringLiteral("OSS-1"), 500, from, to), QStringLiteral("OSS-1")};
    s.oss2 = {corso(QStringLiteral("OSS-2"), 500, from, to), QStringLiteral("OSS-2")};
    const qint64 ita = materia(QStringLiteral("ITA"));
    const qint64 m1 = modulo(s.oss1.id, ita, QStringLiteral("M1"), 100, 2, from, to);
    const qint64 m2 = modulo(s.oss2.id, ita, QStringLiteral("M2"), 100, 1, from, to);
    const qint64 rossi = docente(QStringLiteral("Rossi"));
    const qint64 bianchi = docente(QStringLiteral("Bianchi"));
    // A and B are different units of M1 with different teachers. C is on OSS-2 with Rossi again,
    // so one teacher holds distributions in both courses.
    s.a = rud(unita(m1, 1, 50), 1, m1, ita, QStringLiteral("ITA"), rossi, QStringLiteral("Rossi"));
    s.b = rud(unita(m1, 2, 50), 2, m1, ita, QStringLiteral("ITA"), bianchi, QStringLiteral("Bianchi"));
    s.c = rud(unita(m2, 1, 50), 1, m2, ita, QStringLiteral("ITA"), rossi, QStringLiteral("Rossi"));
    s.roomA1 = {struttura(QStringLiteral("A1")), QStringLiteral("A1")};
    s.roomA2 = {struttura(QStringLiteral("A2")), QStringLiteral("A2")};
    s.tutor = {formatore(QStringLiteral("Verdi"), QStringLiteral("Tutor")), QStringLiteral("Verdi A.")};
    s.codoc = {formatore(QStringLiteral("Neri"), QStringLiteral("Co-Docente")), QStringLiteral("Neri A.")};
    return s;
}

Day newDay(const Named &course, QDate date)
{
    Day day;
    day.courseId = course.id;
    day.courseCode = course.name;
    day.date = date;
    // Slot n runs from 7+n to 8+n o'clock, padded to two digits: slot 1 is 08:00/09:00 and slot 12
    // is 19:00/20:00.
    for (int n = 1; n <= kSlotCount; ++n)
        day.slot(n).ora = QStringLiteral("%1:00/%2:00").arg(7 + n, 2, 10, QLatin1Char('0')).arg(8 + n, 2, 10,
                                                                                              QLatin1Char('0'));
    return day;
}

void place(Day &day, int n, const Rud &rud, const Named &room)
{
    // Overwrites whatever the slot held with the distribution's ids and texts and the room.
    Slot &slot = day.slot(n);
    slot.id_rud = rud.id;
    slot.id_mod = rud.mod;
    slot.id_mat = rud.mat;
    slot.id_doc = rud.doc;
    slot.rud = rud.nud;
    slot.mat = rud.matCode;
    slot.doc = rud.docName;
    slot.id_str = room.id;
    slot.str = room.name;
}

Day openDay(Tdm &module, qint64 id)
{
    // The LEFT JOIN keeps the day even when no course row matches; sigla_cso is then null.
    const fb::Rows rows = selectRows(
        module,
        QStringLiteral("select f20orario.*, f12corsi.sigla_cso from f20orario LEFT JOIN f12corsi ON id_cor=f12corsi.id "
                       "WHERE f20orario.id=?"),
        {id});
    Day day;
    // No row with that id gives a default Day with no dayId.
    if (rows.isEmpty())
        return day;
    day.dayId = id;
    day.courseId = idOf(rows.value(0, QStringLiteral("id_cor")));
    day.courseCode = rows.value(0, QStringLiteral("sigla_cso")).toString();
    day.date = rows.value(0, QStringLiteral("data")).toDate();
    day.weekday = rows.value(0, QStringLiteral("giorno")).toString();
    readSlots(rows, 0, day);
    return day;
}

Counters counters(Tdm &module, qint64 rud)
{
    const fb::Rows rows =
        selectRows(module, QStringLiteral("select hprev, hassegn, hresto from f13rip_ud WHERE id=?"), {rud});
    // Columns are read by position, in the order of the select.
    return {rows.value(0, 0).toLongLong(), rows.value(0, 1).toLongLong(), rows.value(0, 2).toLongLong()};
}

void setAssigned(Tdm &module, qint64 rud, int hassegn)
{
    // Each placeholder takes its own value, so hassegn is passed twice: hresto becomes hprev minus
    // the new hassegn.
    module.query.run(QStringLiteral("UPDATE f13rip_ud SET hassegn=?, hresto=hprev-? WHERE id=?"), {hassegn, hassegn, rud});
    module.query.close();
}

void setPlanned(Tdm &module, qint64 rud, int hprev)
{
    // hprev is bound twice, for the column and for hresto = hprev - hassegn.
    module.query.run(QStringLiteral("UPDATE f13rip_ud SET hprev=?, hresto=?-hassegn WHERE id=?"), {hprev, hprev, rud});
    module.query.close();
}

int slotsHolding(Tdm &module, qint64 rud)
{
    QStringList terms;
    QVariantList params;
    // One iif term per slot, each with its own placeholder bound to rud. Every row adds 1 for each
    // slot holding it, so a day holding the distribution in two slots counts 2.
    for (int n = 1; n <= kSlotCount; ++n) {
        terms << QStringLiteral("iif(%1=?, 1, 0)").arg(slotColumn(n, QStringLiteral("id_rud")));
        params << rud;
    }
    // coalesce turns the null sum of an empty table into 0.
    const fb::Rows rows = selectRows(
        module,
        QStringLiteral("select coalesce(sum(") + terms.join(QStringLiteral(" + ")) + QStringLiteral("), 0) from f20orario"),
        params);
    return int(rows.value(0, 0).toLongLong());
}

int dayCount(Tdm &module)
{
    // Counts the days of every course, not of one.
    return int(selectRows(module, QStringLiteral("select count(*) from f20orario")).value(0, 0).toLongLong());
}

} // namespace day_rows
