/*
 * Populates a benchmark database with EXECUTE BLOCK statements sent through dm.query.
 * fillMasterData inserts subjects, trainers, rooms, courses, modules, units, distributions and
 * unavailability, and fillDays inserts timetable rows into f20orario. Both derive every id
 * arithmetically from loop counters. This lets fillDays and teacherOf rebuild the module, unit,
 * subject and teacher numbers that fillMasterData stored without reading them back, and fillDays'
 * ids point at those rows.
 */
#include "TimetableVolume.h"

#include "DaySlotColumns.h"
#include "SchemaDatabase.h"
#include "Tdm.h"

#include <QStringList>

namespace volume {

namespace {

// Firebird's EXTRACT(WEEKDAY) gives 0 for Sunday through 6 for Saturday. DECODE names 1-6 and
// leaves Sunday to its default branch; %1 takes the date expression.
const char *kWeekday = "DECODE(EXTRACT(WEEKDAY FROM %1), 1, 'lunedì', 2, 'martedì', 3, 'mercoledì', "
                       "4, 'giovedì', 5, 'venerdì', 6, 'sabato', 'domenica')";

QString weekdayOf(const QString &date)
{
    return QString::fromUtf8(kWeekday).arg(date);
}

void run(Tdm &dm, const QString &sql)
{
    // Closing after each statement leaves dm.query free for the next one.
    dm.query.run(sql);
    dm.query.close();
}

} // namespace

int teacherOf(int course, int index)
{
    // Uses the same formula as id_doc in fillMasterData's f13rip_ud insert. For example, index 5
    // of course 2 gives m = 2 and u = 2, then (5 + 4) % 150 + 1 = 10.
    const int m = index / 4 + 1, u = index % 4 + 1;
    return ((course - 1) * 5 + (m + u) % 5) % kTeachers + 1;
}

QDate firstDay()
{
    return QDate(2020, 1, 6);
}

void fillMasterData(Tdm &dm)
{
    // Ids follow the loop counters: module k = (c - 1) * 8 + m, and unit and distribution i = (c -
    // 1) * 32 + (m - 1) * 4 + u, so course 2, module 3, unit 1 gives module 11 and distribution
    // 41. Trainers 1-150 are teachers, 151-160 tutors and 161-165 co-teachers. In each course,
    // unit 4 of module 8 is fully assigned, unit 4 of module 7 has no start date, and unit 4 of
    // module 6 ends earlier. Dated unavailability steps 37 days per trainer row and 41 days per
    // room row, shifted by the id.
    run(dm, QStringLiteral(
                "EXECUTE BLOCK AS DECLARE i INTEGER; DECLARE c INTEGER; DECLARE m INTEGER; DECLARE u INTEGER; "
                "DECLARE k INTEGER; BEGIN "
                "i = 1; WHILE (i <= 40) DO BEGIN "
                "  INSERT INTO f04materie (id, sigla_mat, descr_mat) VALUES (:i, 'MAT' || :i, 'Materia ' || :i); "
                "  i = i + 1; END "
                "i = 1; WHILE (i <= 165) DO BEGIN "
                "  INSERT INTO f07docenti (id, cogn_doc, nome_doc, nominativo, figura, ore) VALUES (:i, "
                "    'Cognome' || :i, 'Nome', 'Cognome' || :i || ' N.', "
                "    IIF(:i <= 150, 'Docente', IIF(:i <= 160, 'Tutor', 'Co-Docente')), 'N'); "
                "  i = i + 1; END "
                "i = 1; WHILE (i <= 30) DO BEGIN "
                "  INSERT INTO f02strutture (id, sigla_lab, descr_lab_a) VALUES (:i, 'AULA' || :i, 'Aula ' || :i); "
                "  i = i + 1; END "
                "c = 1; WHILE (c <= 60) DO BEGIN "
                "  INSERT INTO f12corsi (id, sigla_cso, descr, descr2, attivo, hprev, data_dal, data_al) VALUES "
                "    (:c, 'CORSO' || :c, 'Corso ' || :c, 'C' || :c, 'S', 2000, '2019-09-01', '2027-06-30'); "
                "  m = 1; WHILE (m <= 8) DO BEGIN "
                "    k = (:c - 1) * 8 + :m; "
                "    INSERT INTO f16moduli (id, id_cor, id_mat, sigla_mod, descr_mod, hprev, qunidid, dal, al) "
                "      VALUES (:k, :c, MOD(:c + :m * 5, 40) + 1, 'M' || :c || '.' || :m, 'Modulo', 240, 4, "
                "      '2019-09-01', '2027-06-30'); "
                "    u = 1; WHILE (u <= 4) DO BEGIN "
                "      i = (:c - 1) * 32 + (:m - 1) * 4 + :u; "
                "      INSERT INTO f17unita (id, id_mod, n_ud, descr_uni, hprev, dal, al) VALUES "
                "        (:i, :k, :u, 'Unità ' || :u, 60, '2019-09-01', '2027-06-30'); "
                "      INSERT INTO f13rip_ud (id, id_uni, id_doc, hprev, hassegn, hresto, ncontr, dal, al) VALUES "
                "        (:i, :i, MOD((:c - 1) * 5 + MOD(:m + :u, 5), 150) + 1, 60, IIF(:m = 8 AND :u = 4, 60, 10), "
                "        IIF(:m = 8 AND :u = 4, 0, 50), '', IIF(:m = 7 AND :u = 4, NULL, '2019-09-01'), "
                "        IIF(:m = 6 AND :u = 4, '2020-06-30', '2027-06-30')); "
                "      u = u + 1; END "
                "    m = m + 1; END "
                "  INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, h5, h6) VALUES "
                "    (:c, MOD(:c + 5, 40) + 1, 'martedì', 'N', 'N'); "
                "  c = c + 1; END "
                // trainers: one weekly afternoon off each, and twenty dated mornings off
                "i = 1; WHILE (i <= 165) DO BEGIN "
                "  INSERT INTO f09stato_doc (id_doc, giorno, ng, h7, h8) VALUES (:i, "
                "    DECODE(MOD(:i, 6), 0, 'lunedì', 1, 'martedì', 2, 'mercoledì', 3, 'giovedì', 4, 'venerdì', "
                "    'sabato'), MOD(:i, 6) + 1, 'N', 'N'); "
                "  k = 0; WHILE (k < 20) DO BEGIN "
                "    INSERT INTO f09stato_doc (id_doc, data_doc, h1, h2) VALUES (:i, "
                "      DATEADD(:k * 37 + :i DAY TO DATE '2020-01-06'), 'N', 'N'); "
                "    k = k + 1; END "
                "  i = i + 1; END "
                "i = 1; WHILE (i <= 30) DO BEGIN "
                "  INSERT INTO f03occ_stru (id_lab, giorno, ng, h4) VALUES (:i, "
                "    DECODE(MOD(:i, 6), 0, 'lunedì', 1, 'martedì', 2, 'mercoledì', 3, 'giovedì', 4, 'venerdì', "
                "    'sabato'), MOD(:i, 6) + 1, 'N'); "
                "  k = 0; WHILE (k < 10) DO BEGIN "
                "    INSERT INTO f03occ_stru (id_lab, data, h3) VALUES (:i, "
                "      DATEADD(:k * 41 + :i DAY TO DATE '2020-01-06'), 'N'); "
                "    k = k + 1; END "
                "  i = i + 1; END "
                "END"));
}

void fillDays(Tdm &dm, int days)
{
    // Slot n of day number k of course c holds the course's distribution
    // number (3k + n) mod 32, its unit's module and subject, its teacher,
    // room (c + n) mod 30 + 1 and, in slots 1-2, one of the tutors.
    QStringList columns{QStringLiteral("data"), QStringLiteral("giorno"), QStringLiteral("id_cor"),
                        QStringLiteral("cr")};
    // The VALUES list reads the block's own variables :d and :c, and :k is the day count within
    // the course.
    QStringList values{QStringLiteral(":d"), weekdayOf(QStringLiteral(":d")), QStringLiteral(":c"),
                       QStringLiteral("ASCII_CHAR(10)")};
    for (int n = 1; n <= kDaySlotCount; ++n) {
        // Day k of a course uses distribution index (3k + n) mod 32 in slot n: k = 10 and n = 2
        // give 0, which is module 1, unit 1. The expressions below mirror fillMasterData's
        // formulas, so the ids match its rows.
        const QString idx = QStringLiteral("MOD(:k * 3 + %1, 32)").arg(n);
        const QString m = QStringLiteral("(%1 / 4 + 1)").arg(idx);
        const QString u = QStringLiteral("(MOD(%1, 4) + 1)").arg(idx);
        const QString subject = QStringLiteral("(MOD(:c + %1 * 5, 40) + 1)").arg(m);
        const QString teacher = QStringLiteral("(MOD((:c - 1) * 5 + MOD(%1 + %2, 5), 150) + 1)").arg(m, u);
        const QString room = QStringLiteral("(MOD(:c + %1, 30) + 1)").arg(n);
        const QString tutor = QStringLiteral("(151 + MOD(:c, 10))");
        // The value of a slot column: empty for what the slot leaves out.
        auto valueOf = [&](const SlotColumnSpec &column) -> QString {
            const bool id = column.kind == SlotColumnKind::Id;
            switch (column.content) {
            case SlotContent::Time:
                // Slot n runs from hour 7 + n to hour 8 + n, so slot 1 is '08:00/09:00'.
                return QStringLiteral("'%1:00/%2:00'")
                    .arg(7 + n, 2, 10, QLatin1Char('0'))
                    .arg(8 + n, 2, 10, QLatin1Char('0'));
            case SlotContent::Unit:
                // (c - 1) * 32 + idx + 1 equals fillMasterData's (c - 1) * 32 + (m - 1) * 4 + u.
                return id ? QStringLiteral("(:c - 1) * 32 + %1 + 1").arg(idx) : QStringLiteral("'U' || %1").arg(u);
            case SlotContent::Module:
                return QStringLiteral("(:c - 1) * 8 + %1").arg(m);
            case SlotContent::Subject:
                return id ? subject : QStringLiteral("'MAT' || ") + subject;
            case SlotContent::Teacher:
                return id ? teacher : QStringLiteral("'Cognome' || ") + teacher;
            case SlotContent::Room:
                return id ? room : QStringLiteral("'AULA' || ") + room;
            case SlotContent::Tutor:
                // Tutors 151-160 only go into slots 1 and 2.
                if (n > 2)
                    return {};
                return id ? tutor : QStringLiteral("'Cognome' || ") + tutor;
            case SlotContent::CoTeacher:
                return {};
            }
            return {};
        };
        for (const SlotColumnSpec &column : kSlotColumns) {
            // Slots past 8 get only their time text.
            if (n > 8 && column.content != SlotContent::Time)
                continue;
            // An empty value drops the column from both lists. As a result, co-teacher columns are
            // never written and the column order stays in step with the values.
            if (const QString value = valueOf(column); !value.isEmpty()) {
                columns << slotColumnName(n, column);
                values << value;
            }
        }
    }
    // Gives each course a rounded-up share, while n caps the total. With 1000 days the share is
    // 17, so courses 1-58 get 17 days each, course 59 gets 14 and course 60 gets none.
    const int perCourse = (days + kCourses - 1) / kCourses;
    // Every course walks from firstDay one date at a time, skipping Sundays (WEEKDAY 0). The
    // courses therefore share dates, and each one gets consecutive non-Sunday days.
    run(dm, QStringLiteral("EXECUTE BLOCK AS DECLARE c INTEGER; DECLARE k INTEGER; DECLARE n INTEGER; "
                           "DECLARE d DATE; BEGIN n = 0; c = 1; WHILE (c <= %1) DO BEGIN "
                           "  k = 0; d = DATE '%2'; WHILE (k < %3 AND n < %4) DO BEGIN "
                           "    IF (EXTRACT(WEEKDAY FROM d) <> 0) THEN BEGIN "
                           "      INSERT INTO f20orario (%5) VALUES (%6); k = k + 1; n = n + 1; END "
                           "    d = d + 1; END "
                           "  c = c + 1; END END")
                .arg(kCourses)
                .arg(firstDay().toString(Qt::ISODate))
                .arg(perCourse)
                .arg(days)
                .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

void createWithMasterData(Tdm &dm, const QString &path)
{
    // The days are left to fillDays, so callers choose how many to add.
    createBenchDatabase(dm, path);
    fillMasterData(dm);
}

} // namespace volume
