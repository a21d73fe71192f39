/*
 * Checks the integrity check and the counter repair against a small database that the fixture
 * writes fresh for each test. Two sound courses are built through the planning_rows helpers. Each
 * test then spoils them with raw SQL, either on the fixture's own connection or on a file copy
 * opened through a second Tdm, and reads the findings back as "kind: text" lines. The check must
 * stay silent on sound data and report only the findings of the fault brought in. The repair must
 * rewrite only the distribution counters, from the slots, and must write nothing when one of them
 * is locked by another connection.
 */
#include "CounterRepair.h"
#include "DataFixture.h"
#include "IntegrityCheck.h"
#include "PlanningRows.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace integrity;
namespace pr = planning_rows;

namespace {

// Two courses with one module, unit and distribution each, and one day of
// each on the same Monday: C1 holds its distribution in slots 1 and 2 with
// room, tutor and co-teacher; C2 holds its own in slot 1 with another room
// and teacher. The counters agree with the slots.
class IntegrityCheckTest : public DataFixture {
protected:
    // Each period nests inside the one above it: the year, the February to June module, and the
    // March unit and distributions. The sound database therefore breaks no date rule, and Monday 3
    // March lies inside all of them.
    IntegrityCheckTest()
    {
        const QDate yearFrom(2025, 1, 1), yearTo(2025, 12, 31), modFrom(2025, 2, 1), modTo(2025, 6, 30),
            march(2025, 3, 1), marchEnd(2025, 3, 31);
        mat = pr::materia("ING");
        mat2 = pr::materia("MAT");
        c1 = pr::corso("C1", 100, yearFrom, yearTo);
        c2 = pr::corso("C2", 100, yearFrom, yearTo);
        m1 = pr::modulo(c1, mat, "M1", 40, 2, modFrom, modTo);
        m2 = pr::modulo(c2, mat2, "M2", 40, 2, modFrom, modTo);
        u1 = pr::unita(m1, 1, 10, march, marchEnd);
        u2 = pr::unita(m2, 1, 10, march, marchEnd);
        rossi = pr::docente("Rossi");
        bianchi = pr::docente("Bianchi");
        tutor = pr::formatore("Verdi", "Tutor");
        codoc = pr::formatore("Neri", "Co-Docente");
        a1 = pr::struttura("A1");
        a2 = pr::struttura("A2");
        r1 = pr::ripartizione(u1, rossi, 5, march, marchEnd);
        r2 = pr::ripartizione(u2, bianchi, 5, march, marchEnd);
        // C1's day fills both slot 1 and slot 2 with the same distribution, module, subject,
        // teacher, room, tutor and co-teacher, so each of these ids appears twice on that day.
        QList<QPair<QString, qint64>> slots1;
        for (const QString &h : {QStringLiteral("h1"), QStringLiteral("h2")})
            slots1 << QPair<QString, qint64>{h + "_id_rud", r1} << QPair<QString, qint64>{h + "_id_mod", m1}
                   << QPair<QString, qint64>{h + "_id_mat", mat} << QPair<QString, qint64>{h + "_id_doc", rossi}
                   << QPair<QString, qint64>{h + "_id_str", a1} << QPair<QString, qint64>{h + "_id_tut", tutor}
                   << QPair<QString, qint64>{h + "_id_codoc", codoc};
        pr::giorno(monday, c1, slots1);
        // C2 uses slot 1 only, with no tutor and no co-teacher.
        pr::giorno(monday, c2,
                   {{"h1_id_rud", r2}, {"h1_id_mod", m2}, {"h1_id_mat", mat2}, {"h1_id_doc", bianchi},
                    {"h1_id_str", a2}});
        // r1 holds two slots of its 5 hours, so it has 2 assigned and 3 to go; r2 holds one slot,
        // so 1 and 4. These are the values the check derives from the slots, so the sound database
        // has no counter finding.
        run("UPDATE f13rip_ud SET hassegn=2, hresto=3 WHERE id=?", {r1});
        run("UPDATE f13rip_ud SET hassegn=1, hresto=4 WHERE id=?", {r2});
        day1 = dayOf(c1);
        day2 = dayOf(c2);
    }

    // The query is closed after each statement so the next run or select starts on a free query;
    // the static form runs on any connection, such as a case's file copy.
    void run(const QString &sql, const QVariantList &params = {}) { run(*module, sql, params); }
    static void run(Tdm &on, const QString &sql, const QVariantList &params = {})
    {
        on.query.run(sql, params);
        on.query.close();
    }
    // Each course has a single day in the fixture, so the first column of the first row is that
    // day's id.
    qint64 dayOf(qint64 course)
    {
        return select("select id from f20orario where id_cor=?", {course}).value(0, 0).toLongLong();
    }
    // Taken before and after the repair: any change to any column of any day row changes this
    // string.
    QString timetable() // every column of every day, as text
    {
        const fb::Rows rows = select("select * from f20orario order by id");
        QStringList text;
        for (int r = 0; r < rows.rowCount(); ++r)
            for (const QVariant &v : rows.row(r))
                text << v.toString();
        return text.join('|');
    }

    const QDate monday{2025, 3, 3};
    // day1 and day2 are the ids of the f20orario rows that hold C1's and C2's Monday.
    qint64 mat, mat2, c1, c2, m1, m2, u1, u2, rossi, bianchi, tutor, codoc, a1, a2, r1, r2, day1, day2;
};

// Prefixes each text with its kind's name, the same shape the expected strings are built in.
QStringList textsOf(const QList<Finding> &findings)
{
    QStringList texts;
    for (const Finding &f : findings)
        texts << kindName(f.kind) + ": " + f.text;
    return texts;
}

} // namespace

TEST_F(IntegrityCheckTest, SoundDatabaseGivesNoFinding)
{
    // countLines on an empty list still gives one zero line for each kind, eight in all, in this
    // order.
    EXPECT_EQ(textsOf(checkIntegrity(*module)), QStringList());
    EXPECT_EQ(countLines({}).join('\n'), "Contatori errati: 0\nOre oltre il previsto: 0\nDate non coerenti: 0\n"
                                         "Riferimenti mancanti: 0\nSovrapposizioni: 0\n"
                                         "Materie oltre il massimo giornaliero: 0\nGiorni doppi: 0\n"
                                         "Orari non leggibili: 0");
}

// Each fault, written with raw SQL on its own copy of the sound database,
// gives exactly its one finding.
TEST_F(IntegrityCheckTest, EachFaultGivesExactlyItsFinding)
{
    // The day ids are turned into text so that arg(id1, id2) fills %2 and %3 in one call. The
    // duplicate day inserted by one case is expected to get id day2 + 1, the next id after the
    // fixture's two days.
    const QString id1 = QString::number(day1), id2 = QString::number(day2);
    // This is how findings and the repair name r1: its id, the unit number with its module, then
    // the course code and the teacher with an initial.
    const QString r1Name = QString("Ripartizione id %1 [1 - M1] (corso C1, docente Rossi A.)").arg(r1);
    // An empty expected text means the fault must give no finding at all. In the percent case, arg
    // replaces only %1, so the expected text keeps "C%2" as it stands, and the check must not read
    // a course code as a placeholder.
    const struct {
        const char *name;
        QString sql;
        QVariantList params;
        Kind kind;
        QString text;
    } cases[] = {
        {"assigned hours off", "UPDATE f13rip_ud SET hassegn=3 WHERE id=?", {r1}, Kind::Counters,
         r1Name + ": ore assegnate 3, ma le ore dell'orario che la contengono sono 2"},
        {"remaining hours off", "UPDATE f13rip_ud SET hresto=5 WHERE id=?", {r1}, Kind::Counters,
         r1Name + ": ore da assegnare 5 invece di 3"},
        {"null counters", "UPDATE f13rip_ud SET hassegn=null, hresto=null WHERE id=?", {r1}, Kind::Counters,
         r1Name + ": ore assegnate vuoto, ma le ore dell'orario che la contengono sono 2; ore da assegnare vuoto invece "
                  "di 3"},
        {"course below its modules", "UPDATE f12corsi SET hprev=30 WHERE id=?", {c1}, Kind::Budget,
         QString("Corso C1 (id %1): ore previste 30, ma i moduli ne prevedono 40").arg(c1)},
        {"a code holding a percent sign", "UPDATE f12corsi SET sigla_cso='C%2', hprev=30 WHERE id=?", {c1},
         Kind::Budget, QString("Corso C%2 (id %1): ore previste 30, ma i moduli ne prevedono 40").arg(c1)},
        {"module below its units", "UPDATE f16moduli SET hprev=8 WHERE id=?", {m1}, Kind::Budget,
         QString("Modulo M1 del corso C1 (id %1): ore previste 8, ma le unità didattiche ne prevedono 10").arg(m1)},
        {"unit below its distributions", "UPDATE f17unita SET hprev=4 WHERE id=?", {u1}, Kind::Budget,
         QString("Unità didattica 1 del modulo M1, corso C1 (id %1): ore previste 4, ma le ripartizioni ne prevedono 5")
             .arg(u1)},
        {"module outside its course", "UPDATE f16moduli SET dal=? WHERE id=?", {QDate(2024, 12, 1), m1}, Kind::Dates,
         QString("Modulo M1 del corso C1 (id %1): il periodo 01/12/2024 - 30/06/2025 esce da quello del corso "
                 "(01/01/2025 - 31/12/2025)")
             .arg(m1)},
        {"unit outside its module", "UPDATE f17unita SET dal=?, al=? WHERE id=?",
         {QDate(2025, 1, 10), QDate(2025, 3, 31), u1}, Kind::Dates,
         QString("Unità didattica 1 del modulo M1, corso C1 (id %1): il periodo 10/01/2025 - 31/03/2025 esce da quello "
                 "del modulo (01/02/2025 - 30/06/2025)")
             .arg(u1)},
        {"distribution outside its unit", "UPDATE f13rip_ud SET al=? WHERE id=?", {QDate(2025, 4, 2), r1},
         Kind::Dates,
         r1Name + ": il periodo 01/03/2025 - 02/04/2025 esce da quello dell'unità didattica (01/03/2025 - 31/03/2025)"},
        {"period ending before it starts", "UPDATE f13rip_ud SET dal=?, al=? WHERE id=?",
         {QDate(2025, 3, 20), QDate(2025, 3, 10), r1}, Kind::Dates,
         r1Name + ": la data di fine 10/03/2025 precede quella di inizio 20/03/2025"},
        {"room gone", "DELETE FROM f02strutture WHERE id=?", {a2}, Kind::MissingRows,
         QString("Giorno 03/03/2025, corso C2 (orario id %1), 1ª ora: l'aula id %2 non esiste più").arg(id2).arg(a2)},
        {"distribution gone", "DELETE FROM f13rip_ud WHERE id=?", {r2}, Kind::MissingRows,
         QString("Giorno 03/03/2025, corso C2 (orario id %1), 1ª ora: la ripartizione id %2 non esiste più")
             .arg(id2)
             .arg(r2)},
        {"co-teacher gone", "DELETE FROM f07docenti WHERE id=?", {codoc}, Kind::MissingRows,
         QString("Giorno 03/03/2025, corso C1 (orario id %1), 1ª ora: il co-docente id %2 non esiste più\n"
                 "Riferimenti mancanti: Giorno 03/03/2025, corso C1 (orario id %1), 2ª ora: il co-docente id %2 non "
                 "esiste più")
             .arg(id1)
             .arg(codoc)},
        {"course of a day gone", "DELETE FROM f12corsi WHERE id=?", {c2}, Kind::MissingRows,
         QString("Giorno 03/03/2025 (orario id %1): il corso id %2 non esiste più").arg(id2).arg(c2)},
        {"room twice", "UPDATE f20orario SET h1_id_str=? WHERE id=?", {a1, day2}, Kind::DoubleBooking,
         QString("03/03/2025, 1ª ora: l'aula A1 (id %1) è in 2 corsi: C1, C2 (orario id %2, %3)").arg(a1).arg(id1, id2)},
        {"teacher twice", "UPDATE f20orario SET h1_id_doc=? WHERE id=?", {rossi, day2}, Kind::DoubleBooking,
         QString("03/03/2025, 1ª ora: il docente Rossi A. (id %1) è in 2 corsi: C1, C2 (orario id %2, %3)")
             .arg(rossi)
             .arg(id1, id2)},
        {"tutor twice", "UPDATE f20orario SET h1_id_tut=? WHERE id=?", {tutor, day2}, Kind::DoubleBooking,
         QString("03/03/2025, 1ª ora: il tutor Verdi A. (id %1) è in 2 corsi: C1, C2 (orario id %2, %3)")
             .arg(tutor)
             .arg(id1, id2)},
        {"co-teacher twice", "UPDATE f20orario SET h1_id_codoc=? WHERE id=?", {codoc, day2}, Kind::DoubleBooking,
         QString("03/03/2025, 1ª ora: il co-docente Neri A. (id %1) è in 2 corsi: C1, C2 (orario id %2, %3)")
             .arg(codoc)
             .arg(id1, id2)},
        {"a subject over its daily maximum", "UPDATE f04materie SET maxh=1 WHERE id=?", {mat}, Kind::DailyMaximum,
         QString("Giorno 03/03/2025, corso C1 (orario id %1): la materia ING ha 2 ore, oltre il massimo di 1 ore nel "
                 "giorno")
             .arg(id1)},
        {"a subject at its daily maximum", "UPDATE f04materie SET maxh=2 WHERE id=?", {mat}, Kind::DailyMaximum, {}},
        {"two days of one course on one date", "INSERT INTO f20orario (data, giorno, id_cor) VALUES (?, 'lunedì', ?)",
         {monday, c1}, Kind::DuplicateDays,
         QString("Corso C1 (id %1): 2 giorni in data 03/03/2025 (orario id %2, %3)").arg(c1).arg(id1).arg(day2 + 1)},
        {"organisation's time out of the clock", "UPDATE f01ente SET ora3='25:99/26:00'", {}, Kind::SlotTimes,
         QString::fromUtf8("Ente: orario della 3ª ora non leggibile: «25:99/26:00»")},
        {"course's time ending before it starts", "UPDATE f12corsi SET ora12='19:30/18:30' WHERE id=?", {c2},
         Kind::SlotTimes,
         QString::fromUtf8("Corso C2 (id %1): orario della 12ª ora non leggibile: «19:30/18:30»").arg(c2)},
        {"day's time in words (a loose time and a blank one are read)",
         "UPDATE f20orario SET h2_ora='ore otto e', h3_ora='8.30-9.30', h11_ora='  ' WHERE id=?", {day1},
         Kind::SlotTimes,
         QString::fromUtf8("Giorno 03/03/2025, corso C1 (orario id %1): orario della 2ª ora non leggibile: «ore otto e»")
             .arg(id1)},
    };

    // The fixture's connection is closed first so that the file copied is settled; every case then
    // works on its own copy of this pristine file, so no fault leaks into another case.
    module->disconnect();
    const QString pristine = dir.filePath("sound.fdb");
    ASSERT_TRUE(QFile::copy(dbPath, pristine));
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // n gives each case a file of its own.
        const QString path = dir.filePath(QString("case%1.fdb").arg(++n));
        ASSERT_TRUE(QFile::copy(pristine, path));
        // A fresh Tdm is opened on the copy; the fixture's module stays disconnected for the rest
        // of this test.
        Tdm copy;
        connectModule(copy, path);
        if (c.kind == Kind::DuplicateDays) // the unique key a database of an older shape lacks
            run(copy, "DROP INDEX UNQ_F20ORARIO_DATA_COR");
        run(copy, c.sql, c.params);
        // Findings are joined with newlines, so a fault seen in two slots, such as the co-teacher
        // gone from slots 1 and 2, is expected as two lines, each starting with the kind's name.
        EXPECT_EQ(textsOf(checkIntegrity(copy)).join('\n'), c.text.isEmpty() ? QString() : kindName(c.kind) + ": " + c.text);
    }
}

// The repair sets every wrong counter from the slots, says what it changed
// and touches nothing else; the check then finds nothing.
TEST_F(IntegrityCheckTest, RepairSetsTheCountersFromTheSlotsOnly)
{
    // r1 gets both counters wrong and r2 gets both null, so the repair must handle both a wrong
    // number and an empty one.
    run("UPDATE f13rip_ud SET hassegn=7, hresto=0 WHERE id=?", {r1});
    run("UPDATE f13rip_ud SET hassegn=null, hresto=null WHERE id=?", {r2});
    // A snapshot of every day row, used to prove the repair writes no slot.
    const QString slotsBefore = timetable();

    const RepairOutcome outcome = repairCounters(*module);
    EXPECT_FALSE(outcome.refusal.has_value());
    // Each change names the distribution and gives old → new for both counters, with vuoto for a
    // null value; r1 is listed before r2.
    EXPECT_EQ(outcome.changes,
              QStringList({QString("Ripartizione id %1 [1 - M1] (corso C1, docente Rossi A.): ore assegnate 7 → 2, "
                                   "ore da assegnare 0 → 3")
                               .arg(r1),
                           QString("Ripartizione id %1 [1 - M2] (corso C2, docente Bianchi A.): ore assegnate vuoto → "
                                   "1, ore da assegnare vuoto → 4")
                               .arg(r2)}));
    EXPECT_EQ(textsOf(checkIntegrity(*module)), QStringList());
    EXPECT_EQ(timetable(), slotsBefore);
    // A second repair finds every counter right and changes nothing.
    EXPECT_TRUE(repairCounters(*module).changes.isEmpty());
}

// A distribution that needs changing, held by another workstation: the
// repair refuses and writes nothing, not even the counters it could reach.
TEST_F(IntegrityCheckTest, RepairRefusesWhenADistributionIsHeldElsewhere)
{
    // Both counters are wrong, so the repair needs to write to r1, which is free, and to r2.
    run("UPDATE f13rip_ud SET hassegn=7 WHERE id in (?, ?)", {r1, r2});
    // A second connection on the same database, acting as the other workstation.
    const auto other = secondModule();
    // The lock on r2 must be taken from there for the refusal to be tested at all.
    ASSERT_TRUE(other->blocca(1, "f13rip_ud", r2));

    const RepairOutcome outcome = repairCounters(*module);
    ASSERT_TRUE(outcome.refusal.has_value());
    EXPECT_EQ(*outcome.refusal, QString("La ripartizione id %1 [1 - M2] (corso C2, docente Bianchi A.) è bloccata da "
                                        "un altro utente: nessun contatore è stato corretto, riprovare più tardi!")
                                    .arg(r2));
    EXPECT_TRUE(outcome.changes.isEmpty());
    // r1 keeps its wrong 7, so the repair wrote nothing even where it could have.
    EXPECT_EQ(select("select hassegn from f13rip_ud where id=?", {r1}).value(0, 0).toInt(), 7);
    // Both counter findings remain, one for each distribution.
    EXPECT_EQ(checkIntegrity(*module).size(), 2);
}
