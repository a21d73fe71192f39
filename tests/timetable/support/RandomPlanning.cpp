/*
 * Writes a random planning into the database from one seeded generator, so the same seed and the
 * same order of calls draw the same values. people must run first, because distributions, limits,
 * savedDays and editedDay pick subjects and people from its lists. Calendars and savedDays also
 * draw from the dates given at construction. Statements go through dm->query: run leaves the
 * transaction open, and commit ends it once per batch.
 */
#include "RandomPlanning.h"

#include "PlanningRows.h"
#include "SlotColumns.h"
#include "SlotListRows.h"
#include "Tdm.h"

using namespace planning_rows;

namespace {

// Runs a statement in the shared statement's transaction without ending
// it: the rows of one call are committed together, at its end.
void run(const QString &sql, const QVariantList &params)
{
    // The previous statement is closed before the next one is set on the same shared query.
    dm->query.close();
    dm->query.start();
    dm->query.setSql(sql, params);
    dm->query.execute();
}

void commit()
{
    dm->query.close();
    dm->query.commit();
}

} // namespace

RandomPlanning::RandomPlanning(quint32 seed, QList<QDate> dates, QStringList weekdays)
    : rng_(seed), dates_(std::move(dates)), weekdays_(std::move(weekdays))
{
}

qint64 RandomPlanning::pick(const QList<qint64> &from)
{
    // A uniform draw among the ids.
    return from.at(below(int(from.size())));
}

QString RandomPlanning::weekdayAsStored()
{
    const QString weekday = weekdays_.at(below(int(weekdays_.size())));
    // About one weekday in four is stored with two trailing blanks.
    return below(4) == 0 ? weekday + QStringLiteral("  ") : weekday;
}

void RandomPlanning::people(int subjectCount, int teacherCount, int tutorCount, int coTeacherCount, int roomCount)
{
    for (int i = 0; i < subjectCount; ++i) {
        subjects << materia(QStringLiteral("S%1").arg(i));
        // below(5) gives 0..4, so maximum runs from -1 to 3; -1 is written as NULL, while 0 is
        // written as 0.
        const int maximum = below(5) - 1; // -1: null; 0: no maximum either
        run(QStringLiteral("UPDATE f04materie SET maxh=? WHERE id=?"),
            {maximum < 0 ? QVariant() : QVariant(maximum), subjects.last()});
    }
    // Only the maxh updates go through run; the people and rooms below are written by the
    // planning_rows helpers.
    commit();
    for (int i = 0; i < teacherCount; ++i)
        teachers << docente(QStringLiteral("T%1").arg(i));
    for (int i = 0; i < tutorCount; ++i)
        tutors << formatore(QStringLiteral("U%1").arg(i), QStringLiteral("Tutor"));
    for (int i = 0; i < coTeacherCount; ++i)
        coTeachers << formatore(QStringLiteral("K%1").arg(i), QStringLiteral("Co-Docente"));
    for (int i = 0; i < roomCount; ++i)
        rooms << struttura(QStringLiteral("R%1").arg(i));
}

void RandomPlanning::distributions(qint64 course, int modules, const QList<QDate> &starts, const QList<QDate> &ends,
                                   bool nullHours)
{
    auto date = [&](const QList<QDate> &from) { return from.at(below(int(from.size()))); };
    for (int m = 0; m < modules; ++m) {
        // Each module has null dates, 100 hours and 3 units of 10 hours.
        const qint64 mod =
            modulo(course, pick(subjects), QStringLiteral("M%1-%2").arg(course).arg(m), 100, 3, QDate(), QDate());
        for (int u = 1; u <= 3; ++u) {
            const qint64 unit = unita(mod, u, 10);
            // free is a copy, and takeAt removes the teacher drawn, so the two distributions of
            // one unit get different teachers; drawing two needs at least two teachers.
            QList<qint64> free = teachers;
            for (int k = 0, n = 1 + below(2); k < n; ++k) {
                const qint64 teacher = free.takeAt(below(int(free.size())));
                const qint64 rud = ripartizione(unit, teacher, 5, date(starts), date(ends));
                // Assigned hours of 0..6 against 5 planned, so some distributions are over their
                // planned hours.
                slot_rows::assegnate(rud, below(7));
                // About one in eight gets a null counter, split evenly between hprev and hassegn.
                if (nullHours && below(8) == 0)
                    run(below(2) ? QStringLiteral("UPDATE f13rip_ud SET hprev=NULL WHERE id=?")
                                 : QStringLiteral("UPDATE f13rip_ud SET hassegn=NULL WHERE id=?"),
                        {rud});
            }
        }
    }
    commit();
}

void RandomPlanning::calendar(const QString &table, const QString &owner, const QString &dateColumn,
                              const QList<qint64> &owners, int rows)
{
    QString columns, marks;
    // The twelve slot columns follow owner, date and weekday, each with its own placeholder.
    for (int n = 1; n <= 12; ++n) {
        columns += QStringLiteral(", ") + timetable::slotName(n);
        marks += QStringLiteral(", ?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3, giorno%4) VALUES (?, ?, ?%5)")
                            .arg(table, owner, dateColumn, columns, marks);
    for (int i = 0; i < rows; ++i) {
        // About half the rows carry one of the dates, with a weekday drawn apart from it; about
        // one in twenty has a null weekday.
        const bool dated = below(2) == 0;
        QVariantList values{pick(owners), dated ? QVariant(dates_.at(below(int(dates_.size())))) : QVariant(),
                            below(20) == 0 ? QVariant() : QVariant(weekdayAsStored())};
        for (int n = 1; n <= 12; ++n) {
            // draw runs from 0 to 19: 0..2 gives 'N' (3 in 20), 3..9 gives 'S' (7 in 20) and the
            // rest null (10 in 20).
            const int draw = below(20);
            values << (draw < 3    ? QVariant(QStringLiteral("N"))
                       : draw < 10 ? QVariant(QStringLiteral("S"))
                                   : QVariant());
        }
        run(sql, values);
    }
    commit();
}

void RandomPlanning::trainerCalendar(int rows)
{
    // Trainer rows may belong to teachers, tutors or co-teachers alike.
    calendar(QStringLiteral("f09stato_doc"), QStringLiteral("id_doc"), QStringLiteral("data_doc"),
             teachers + tutors + coTeachers, rows);
}

void RandomPlanning::roomCalendar(int rows)
{
    calendar(QStringLiteral("f03occ_stru"), QStringLiteral("id_lab"), QStringLiteral("data"), rooms, rows);
}

void RandomPlanning::limits(const QList<qint64> &courses, int rows)
{
    for (int i = 0; i < rows; ++i) {
        // One random slot of 1..12 per row, set to 'S' one time in five and 'N' otherwise.
        const int slot = 1 + below(12);
        run(QStringLiteral("INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, %1) VALUES (?, ?, ?, ?)")
                .arg(timetable::slotName(slot)),
            {pick(courses), pick(subjects), weekdayAsStored(),
             below(5) == 0 ? QStringLiteral("S") : QStringLiteral("N")});
    }
    commit();
}

void RandomPlanning::savedDays(const QList<qint64> &courses, bool teachersOnly)
{
    const QList<qint64> everyone = teachers + tutors + coTeachers;
    for (const QDate &date : dates_)
        for (const qint64 course : courses) {
            // About one date-and-course pair in five gets no day.
            if (below(5) == 0)
                continue;
            QList<QPair<QString, qint64>> filled;
            for (int n = 1; n <= 12; ++n) {
                // Two slots in three get a teacher: only from teachers with teachersOnly,
                // otherwise from anyone, tutors and co-teachers included.
                if (below(3))
                    filled.append({timetable::slotColumn(n, QStringLiteral("id_doc")),
                                   pick(teachersOnly ? teachers : everyone)});
                if (teachersOnly)
                    continue;
                if (below(2) == 0)
                    filled.append({timetable::slotColumn(n, QStringLiteral("id_mat")), pick(subjects)});
                if (below(3) == 0)
                    filled.append({timetable::slotColumn(n, QStringLiteral("id_str")), pick(rooms)});
                if (below(3) == 0)
                    filled.append({timetable::slotColumn(n, QStringLiteral("id_tut")), pick(tutors + coTeachers)});
                if (below(3) == 0)
                    filled.append({timetable::slotColumn(n, QStringLiteral("id_codoc")), pick(tutors + coTeachers)});
            }
            giorno(date, course, filled);
        }
}

timetable::EditedDay RandomPlanning::editedDay(const timetable::Id &dayId, const QList<qint64> &distributions)
{
    timetable::EditedDay day;
    day.dayId = dayId;
    // Each slot has an even chance of a distribution, with a subject drawn apart from it that need
    // not match. Loaded distributions are drawn only when dayId is set.
    for (std::size_t i = 0; i < std::size_t(timetable::kSlotCount); ++i) {
        if (below(2) == 0) {
            day.distributions[i] = pick(distributions);
            day.subjects[i] = pick(subjects);
        }
        if (dayId && below(2) == 0)
            day.loaded[i] = pick(distributions);
    }
    return day;
}
