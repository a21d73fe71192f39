// Reads the planning problem in one snapshot: what the courses, their
// distributions, the rooms and every saved day of the period were when the
// planner asked.

#include "PlanProblem.h"

#include "BoundValues.h"
#include "CourseTeachingSlots.h"
#include "DateText.h"
#include "FactsLoading.h"
#include "HoursMargin.h"
#include "PlanningRules.h"
#include "ReadSnapshot.h"
#include "SlotColumns.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace timetable::autoplan {

namespace {

// Null database values and blank text both come back as an empty string, so callers test only
// isEmpty.
QString trimmedText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

// The organisation's default time of each slot, from the first row of f01ente; an empty list when
// that table has no row, which later reads as no default time for any slot.
QVariantList organisationTimes(ReadSnapshot &snapshot)
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        columns << QStringLiteral("ora%1").arg(n);
    const fb::Rows rows = snapshot.select(QStringLiteral("select first 1 %1 from f01ente").arg(columns.join(", ")));
    return rows.isEmpty() ? QVariantList() : rows.row(0);
}

// The active courses asked for (all of them when none is named), in the
// order of their codes; the notice when one asked for is not active.
std::variant<QList<PlanCourse>, QString> readCourses(ReadSnapshot &snapshot, const QList<qint64> &asked,
                                                     const QVariantList &organisation)
{
    QStringList timeColumns;
    for (int n = 1; n <= kSlotCount; ++n)
        timeColumns << QStringLiteral("c.ora%1").arg(n);
    QString sql = QStringLiteral("select c.id, c.sigla_cso, c.descr2, c.data_dal, c.data_al, c.id_tut, t.nominativo, "
                                 "c.attivo, %1 from f12corsi c LEFT JOIN f07docenti t ON t.id=c.id_tut ")
                      .arg(timeColumns.join(", "));
    QVariantList params;
    // With no course named, only active courses are read. Named courses are read whatever their
    // state, so the check below can report one that is not active instead of silently leaving it
    // out.
    if (asked.isEmpty())
        sql += QStringLiteral("where c.attivo='S' ");
    else {
        sql += QStringLiteral("where c.id in (%1) ").arg(boundMarks(asked.size()));
        params = boundIds(asked);
    }
    sql += QStringLiteral("order by c.sigla_cso, c.id");
    const fb::Rows rows = snapshot.select(sql, params);

    QList<PlanCourse> courses;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariantList &row = rows.row(r);
        PlanCourse c;
        c.id = row.at(0).toLongLong();
        c.code = trimmedText(row.at(1));
        if (c.code.isEmpty())
            c.code = QString::number(c.id);
        c.description = trimmedText(row.at(2));
        c.dal = row.at(3).toDate();
        c.al = row.at(4).toDate();
        c.tutorId = idOf(row.at(5));
        c.tutorName = trimmedText(row.at(6));
        // The tutor id is also dropped when the trainer row exists but its name is blank, so a
        // course keeps a tutor only when there is a name to show.
        if (c.tutorName.isEmpty())
            c.tutorId.reset(); // a tutor deleted meanwhile
        // Reached only for named courses; the first inactive one stops the whole load.
        if (row.at(7).toString() != QLatin1String("S"))
            return QStringLiteral("Il corso %1 non è attivo: non si pianifica.").arg(c.code);
        QVariantList own;
        for (int n = 1; n <= kSlotCount; ++n) {
            const QVariant time = row.at(8 + n - 1);
            own << time;
            // A slot without its own time takes the organisation's. When neither has one, value()
            // yields a null variant and the time stays empty.
            const QVariant shown = time.isNull() ? organisation.value(n - 1) : time;
            c.times.at(std::size_t(n - 1)) = shown.isNull() ? QString() : shown.toString();
        }
        // Only the first kRequiredTimes slots must have a time; later slots may stay empty.
        for (int n = 1; n <= kRequiredTimes; ++n)
            if (c.times.at(std::size_t(n - 1)).trimmed().isEmpty())
                return QStringLiteral("Il corso %1 non ha l'orario della %2: tutte le ore del corso devono "
                                      "essere indicate (pagina Corsi).")
                    .arg(c.code, rules::slotOrdinal(n));
        courses.append(c);
    }
    // A named id with no row means the course was deleted after being chosen.
    if (courses.size() < asked.size())
        return QStringLiteral("Uno dei corsi scelti non è più presente in archivio.");
    // Reached only when no course was named and none is active, since a named list that matched
    // nothing fails the check above.
    if (courses.isEmpty())
        return QStringLiteral("Nessun corso attivo da pianificare.");
    return courses;
}

// The room each course used most in its saved days.
void readUsualRooms(ReadSnapshot &snapshot, QList<PlanCourse> &courses)
{
    // One select per slot, joined by union all, turns the slot columns into (course, room) rows.
    // Counting and sorting them puts each course's most used room first, with ties going to the
    // lower room id. The count spans every saved day of the course, not only the planned period.
    QList<qint64> ids;
    for (const PlanCourse &c : courses)
        ids << c.id;
    QStringList parts;
    QVariantList params;
    for (int n = 1; n <= kSlotCount; ++n) {
        parts << QStringLiteral("select id_cor, %1 as id_str from f20orario where id_cor in (%2) and %1 is not null")
                     .arg(slotColumn(n, QStringLiteral("id_str")), boundMarks(ids.size()));
        params << boundIds(ids);
    }
    const QString sql = QStringLiteral("select id_cor, id_str, count(*) from (%1) group by id_cor, id_str "
                                       "order by id_cor, 3 desc, id_str")
                            .arg(parts.join(QStringLiteral(" union all ")));
    QHash<qint64, qint64> usual;
    snapshot.forEachRow(sql, params, [&](const QVariantList &row) {
        const qint64 course = row.at(0).toLongLong();
        if (!usual.contains(course))
            usual.insert(course, row.at(1).toLongLong());
    });
    for (PlanCourse &c : courses)
        if (usual.contains(c.id))
            c.usualRoom = usual.value(c.id);
}

QList<PlanRoom> readRooms(ReadSnapshot &snapshot)
{
    QList<PlanRoom> rooms;
    snapshot.forEachRow(QStringLiteral("select id, sigla_lab from f02strutture order by sigla_lab, id"), {},
                        [&](const QVariantList &row) { rooms.append({row.at(0).toLongLong(), trimmedText(row.at(1))}); });
    return rooms;
}

// Records, for each course, the days of the period that already have a saved timetable row: the
// Julian day maps to that row's id. With two rows on one day, the one read last stays.
void readSavedDates(ReadSnapshot &snapshot, const QDate &from, const QDate &to, QList<PlanCourse> &courses)
{
    QHash<qint64, PlanCourse *> byId;
    QList<qint64> ids;
    for (PlanCourse &c : courses) {
        byId.insert(c.id, &c);
        ids << c.id;
    }
    QVariantList params{from, to};
    params << boundIds(ids);
    snapshot.forEachRow(
        QStringLiteral("select id_cor, data, id from f20orario where data between ? and ? and id_cor in (%1)")
            .arg(boundMarks(ids.size())),
        params, [&](const QVariantList &row) {
            if (PlanCourse *c = byId.value(row.at(0).toLongLong()))
                c->savedDays.insert(row.at(1).toDate().toJulianDay(), row.at(2).toLongLong());
        });
}

// The pairs whose prerequisite belongs to an active course (the day
// editor's question names no other), with the course of each prerequisite.
QList<QPair<qint64, qint64>> readPrerequisites(ReadSnapshot &snapshot, QSet<qint64> &prerequisiteCourses)
{
    // Each pair is (distribution, its prerequisite); the query leaves out pairs with no dependent
    // and pairs naming themselves. The courses of the prerequisites are collected so their
    // distributions can be loaded too.
    QList<QPair<qint64, qint64>> pairs;
    snapshot.forEachRow(QStringLiteral("select q.id_rud, q.id_rud_lim, m.id_cor from f21requisiti q "
                                       "INNER JOIN f13rip_ud r ON r.id=q.id_rud_lim "
                                       "INNER JOIN f17unita u ON u.id=r.id_uni "
                                       "INNER JOIN f16moduli m ON m.id=u.id_mod "
                                       "INNER JOIN f12corsi c ON c.id=m.id_cor "
                                       "where c.attivo='S' and q.id_rud is not null and q.id_rud<>q.id_rud_lim"),
                        {}, [&](const QVariantList &row) {
                            pairs.append({row.at(0).toLongLong(), row.at(1).toLongLong()});
                            prerequisiteCourses.insert(row.at(2).toLongLong());
                        });
    return pairs;
}

// The next date after today that is neither a Sunday nor a holiday.
QDate nextWorkingDay(const rules::PlanningFacts &facts, const QDate &today)
{
    // Starts from tomorrow, never today, and skips Sundays and holidays one day at a time.
    QDate date = today.addDays(1);
    while (date.dayOfWeek() == Qt::Sunday || facts.holiday(date))
        date = date.addDays(1);
    return date;
}

// A unit number that is not an integer counts as 0.
int unitNumber(const QString &nud)
{
    bool ok = false;
    const int n = nud.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool asked(const PlanRequest &request, qint64 distributionId)
{
    return request.distributionIds.isEmpty() || request.distributionIds.contains(distributionId);
}

} // namespace

// All reads share one snapshot, and the order matters: the courses decide the default end, the
// period decides which facts and saved days are read, and the distributions are built only after
// rooms are checked. The first failing check returns its notice alone.
std::variant<PlanProblem, QString> loadPlanProblem(Tdm &dm, const PlanRequest &request, const QDate &today)
{
    ReadSnapshot snapshot(dm);
    PlanProblem problem;
    problem.request = request;

    const QVariantList organisation = organisationTimes(snapshot);
    auto courses = readCourses(snapshot, request.courseIds, organisation);
    if (const QString *notice = std::get_if<QString>(&courses))
        return *notice;
    problem.courses = std::get<QList<PlanCourse>>(courses);

    // Holidays decide the default start; the facts of the saved days are
    // read once the period is known.
    const rules::PlanningFacts calendarOnly = rules::loadFacts(snapshot, {QDate(1, 1, 1), QDate(1, 1, 1), false});
    // With no start given, planning begins on the next working day after today.
    problem.from = request.from.isValid() ? request.from : nextWorkingDay(calendarOnly, today);
    QDate end = request.to;
    QList<QList<rules::DistributionFacts>> perCourse;
    for (const PlanCourse &c : problem.courses)
        perCourse.append(rules::loadDistributions(snapshot, c.id));
    // With no end given, the period ends at the latest end among the courses, and a course without
    // an end counts its distributions' latest end. For example, course A ending on day 100 and
    // course B with no end, whose distributions end on days 80 and 120, give day 120.
    if (!end.isValid()) {
        for (int i = 0; i < problem.courses.size(); ++i) {
            const PlanCourse &c = problem.courses.at(i);
            QDate last = c.al;
            if (!last.isValid())
                for (const rules::DistributionFacts &d : perCourse.at(i))
                    if (d.al.isValid() && (!last.isValid() || d.al > last))
                        last = d.al;
            if (last.isValid() && (!end.isValid() || last > end))
                end = last;
        }
    }
    if (!end.isValid())
        return QStringLiteral("I corsi scelti non hanno date di fine: indicare il periodo da pianificare.");
    problem.to = end;
    if (problem.to < problem.from)
        return QStringLiteral("Il periodo da pianificare (dal %1 al %2) non contiene alcuna data.")
            .arg(dateText(problem.from), dateText(problem.to));
    // The period must hold at least one day that is neither a Sunday nor a holiday; the calendar
    // facts are enough to tell.
    bool usable = false;
    for (QDate d = problem.from; d <= problem.to && !usable; d = d.addDays(1))
        usable = d.dayOfWeek() != Qt::Sunday && !calendarOnly.holiday(d);
    if (!usable)
        return QStringLiteral("Il periodo da pianificare (dal %1 al %2) ha solo domeniche e festività.")
            .arg(dateText(problem.from), dateText(problem.to));

    problem.facts = rules::loadFacts(snapshot, {problem.from, problem.to, false});
    readSavedDates(snapshot, problem.from, problem.to, problem.courses);
    readUsualRooms(snapshot, problem.courses);
    problem.rooms = readRooms(snapshot);
    // A trainer's name falls back to surname and name when the short name is blank. Every trainer
    // is read, not only those of the chosen courses.
    snapshot.forEachRow(QStringLiteral("select id, nominativo, cogn_doc||' '||nome_doc from f07docenti"), {},
                        [&](const QVariantList &row) {
                            const QString shown = trimmedText(row.at(1));
                            problem.trainerNames.insert(row.at(0).toLongLong(),
                                                        shown.isEmpty() ? trimmedText(row.at(2)) : shown);
                        });
    if (problem.rooms.isEmpty())
        return QStringLiteral("Non ci sono strutture/aule in archivio: ogni lezione ne richiede una.");

    QList<qint64> courseIds;
    for (const PlanCourse &c : problem.courses)
        courseIds << c.id;
    // Each course gets its teaching slots as a mask; a course missing from the result gets a
    // default-constructed one.
    const QHash<qint64, TeachingSlots> teaching = loadTeachingSlots(snapshot, courseIds);
    for (PlanCourse &c : problem.courses) {
        c.teachingSlots = teaching.value(c.id).mask;
        // A room fixed by the planner must still exist; it replaces the most used room and is
        // marked fixed.
        if (request.fixedRooms.contains(c.id)) {
            const qint64 room = request.fixedRooms.value(c.id);
            if (std::none_of(problem.rooms.cbegin(), problem.rooms.cend(),
                             [&](const PlanRoom &r) { return r.id == room; }))
                return QStringLiteral("La struttura scelta per il corso %1 non è più presente in archivio.")
                    .arg(c.code);
            c.usualRoom = room;
            c.roomFixed = true;
        }
    }

    // found gathers every distribution of the loaded courses, planned or not, so a chosen one that
    // has vanished is caught below.
    QSet<qint64> found;
    for (int i = 0; i < problem.courses.size(); ++i) {
        const PlanCourse &c = problem.courses.at(i);
        for (const rules::DistributionFacts &d : perCourse.at(i)) {
            // Every distribution of the courses is known, even one not asked for or with nothing
            // left, so the model can hold a planned one behind it.
            problem.knownDistributions.append(d);
            found.insert(d.id);
            if (!asked(request, d.id))
                continue;
            PlanDistribution p;
            p.facts = d;
            p.unitNumber = unitNumber(d.nud);
            p.toPlace = planning::remainingHours(int(d.hprev.value_or(0)), int(d.hassegn.value_or(0)));
            // Dropped when nothing remains, or when either the planned or the assigned hours are
            // unset.
            if (p.toPlace <= 0 || !d.hprev || !d.hassegn)
                continue;
            // Without dates it stays in the list: its outcome says why it has no lesson.
            if (d.dal.isValid() && d.al.isValid()) {
                // The distribution's period is cut to the planned period and to the course's. A
                // missing course bound adds no limit, because the distribution's own date takes
                // its place. For example, distribution days 10 to 50, period days 20 to 90 and
                // course days 5 to 40 give days 20 to 40.
                p.from = std::max({d.dal, problem.from, c.dal.isValid() ? c.dal : d.dal});
                p.to = std::min({d.al, problem.to, c.al.isValid() ? c.al : d.al});
                // When the planner chose distributions, every chosen one is kept so it reports an
                // outcome.
                if (p.to < p.from && request.distributionIds.isEmpty())
                    continue; // its period does not meet the planned one
            }
            problem.distributions.append(p);
        }
    }
    // A chosen id absent from all loaded courses fails the whole load.
    for (qint64 id : request.distributionIds)
        if (!found.contains(id))
            return QStringLiteral("Una delle ripartizioni scelte non è più presente in archivio "
                                  "(o il suo formatore è stato eliminato).");
    if (problem.distributions.isEmpty())
        return QStringLiteral("Nessuna ripartizione dei corsi scelti ha ore da pianificare fra il %1 e il %2.")
            .arg(dateText(problem.from), dateText(problem.to));
    // Prerequisites belonging to other courses are added only as known distributions, so the model
    // can hold a planned distribution behind them; the planned courses' own distributions are
    // already known.
    QSet<qint64> prerequisiteCourses;
    problem.prerequisites = readPrerequisites(snapshot, prerequisiteCourses);
    for (const PlanCourse &c : problem.courses)
        prerequisiteCourses.remove(c.id);
    for (qint64 course : prerequisiteCourses)
        for (const rules::DistributionFacts &d : rules::loadDistributions(snapshot, course))
            problem.knownDistributions.append(d);
    return problem;
}

} // namespace timetable::autoplan
