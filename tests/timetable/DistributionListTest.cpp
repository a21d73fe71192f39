/*
 * Checks distributionList, the statement listing the distributions offered in a slot of the day
 * that at(slot) gives, against rows built with SlotListFixture's helpers for courses c1 and c2 and
 * date D. The first test builds one distribution per rule: hours left, period, subject limit,
 * trainer unavailability, and bookings elsewhere. It then compares each one's presence in slots 2,
 * 3 and 4. The others compare the statement's columns with the shared t_rud statement and check
 * that the subject and trainer search texts filter literally.
 */
#include "SlotListFixture.h"
#include "SlotLists.h"

#include <QSet>

using namespace slot_rows;
using namespace timetable;

namespace {

// Weekday text that limits and weekly unavailabilities are keyed to; the cases treat it as D's
// weekday.
QString tuesday()
{
    return QStringLiteral("martedì");
}

} // namespace

class DistributionListTest : public SlotListFixture {};

TEST_F(DistributionListTest, LeavesOutWhatCannotGoInTheSlot)
{
    // With the plan at 10, 9 assigned leaves one hour and is listed; 10 leaves none, and that
    // distribution is listed nowhere.
    const Rud in = make("IN");
    assegnate(in.id, 9);
    const Rud full = make("FULL");
    assegnate(full.id, 10);
    const Rud ended = make(c1, "END", kFrom, D.addDays(-1));
    // A period lacking its start or its end keeps the distribution out of every slot.
    const Rud noDal = make(c1, "NODAL", {}, kTo);
    const Rud noAl = make(c1, "NOAL", kFrom, {});
    const Rud limited = make("LIM");
    limite(c1, limited.mat, tuesday(), 3);
    const Rud otherLimit = make("OLIM");
    limite(c2, otherLimit.mat, tuesday(), 3);
    const Rud weekly = make("WEEK");
    docenteIndisponibile(weekly.doc, 3, {}, tuesday());
    const Rud otherWeekday = make("WEEK2");
    docenteIndisponibile(otherWeekday.doc, 3, {}, QStringLiteral("mercoledì"));
    const Rud dated = make("DATE");
    docenteIndisponibile(dated.doc, 3, D);
    const Rud otherDate = make("DATE2");
    docenteIndisponibile(otherDate.doc, 3, D.addDays(7));
    const Rud busy = make("BUSY");
    // c2's slot 2 on D takes busy's teacher, so busy is missing from slot 2 only.
    inGiorno(c2, D, 2, "id_doc", busy.doc);
    const Rud busyOtherDate = make("BUSY2");
    inGiorno(c2, D.addDays(1), 3, "id_doc", busyOtherDate.doc);
    const Rud ownDay = make("OWN");
    // A booking in c1's own day on D belongs to the day being edited and does not block.
    inGiorno(c1, D, 4, "id_doc", ownDay.doc);
    const Rud tutorElsewhere = make("TUT");
    // Only a teacher booking blocks: being a tutor in slot 3 elsewhere leaves the distribution
    // listed.
    inGiorno(c2, D, 3, "id_tut", tutorElsewhere.doc);
    const Rud otherCourse = make(c2, "OTHER", kFrom, kTo);
    const Rud secondTeacher = make(c1, "SECOND", kFrom, kTo);
    // secondTeacher is moved onto in's unit, so one unit has two listed distributions.
    dm->query.run("UPDATE f13rip_ud SET id_uni=? WHERE id=?", {in.uni, secondTeacher.id}); // same unit, other teacher

    const struct {
        const char *why;
        qint64 rud;
        QSet<int> listedInSlots; // of 2, 3, 4
    } cases[] = {
        {"planned 10, assigned 9", in.id, {2, 3, 4}},
        {"planned 10, assigned 10", full.id, {}},
        {"period ends the day before", ended.id, {}},
        {"no start of period", noDal.id, {}},
        {"no end of period", noAl.id, {}},
        {"subject limited by this course in slot 3", limited.id, {2, 4}},
        {"subject limited by another course only", otherLimit.id, {2, 3, 4}},
        {"teacher off every Tuesday in slot 3", weekly.id, {2, 4}},
        {"teacher off on Wednesdays only", otherWeekday.id, {2, 3, 4}},
        {"teacher off on that date in slot 3", dated.id, {2, 4}},
        {"teacher off on another date", otherDate.id, {2, 3, 4}},
        {"teacher in slot 2 of another course", busy.id, {3, 4}},
        {"teacher busy on another date", busyOtherDate.id, {2, 3, 4}},
        {"teacher in slot 4 of the course's own day, the one being edited", ownDay.id, {2, 3, 4}},
        {"trainer is a tutor elsewhere in slot 3", tutorElsewhere.id, {2, 3, 4}},
        {"distribution of another course", otherCourse.id, {}},
        {"second teacher of a listed unit", secondTeacher.id, {2, 3, 4}},
    };
    for (int slot : {2, 3, 4}) {
        // Empty search texts, so only the slot rules decide.
        const QList<qint64> listed = ids(distributionList(dm->sql, at(slot), {}, {}));
        for (const auto &c : cases)
            EXPECT_EQ(listed.contains(c.rud), c.listedInSlots.contains(slot)) << c.why << ", slot " << slot;
    }
}

TEST_F(DistributionListTest, HasTheColumnsOfTheSharedTextInOrder)
{
    make("A");
    const Statement s = distributionList(dm->sql, at(1), {}, {});
    EXPECT_TRUE(s.sql.endsWith(" order by corso, sigla_modulo, nud"));
    EXPECT_TRUE(s.sql.contains(" from f16moduli LEFT JOIN")) << "the course's modules come first";
    Dataset &shared = dm->t_rud;
    // The shared statement gets the same order clause, so its columns can be compared with the
    // list's; one distribution made means one row.
    shared.setSql(dm->sql.sql_rud + "order by corso, sigla_modulo, nud");
    shared.open();
    Dataset &list = dm->t_rud_ver;
    list.setSql(s.sql, s.params);
    list.open();
    EXPECT_EQ(list.rows().columns(), shared.rows().columns());
    EXPECT_EQ(list.recordCount(), 1);
}

TEST_F(DistributionListTest, SearchTextsNarrowTheListLiterally)
{
    planning_rows::docente("unused");
    const qint64 unit = planning_rows::unita(
        planning_rows::modulo(c1, planning_rows::materia("ALFA"), "MA", 100, 1, kFrom, kTo), 1, 10);
    const qint64 alfa = planning_rows::ripartizione(unit, planning_rows::docente("Rossi"), 10, kFrom, kTo);
    const qint64 unitB = planning_rows::unita(
        planning_rows::modulo(c1, planning_rows::materia("BETA"), "MB", 100, 1, kFrom, kTo), 1, 10);
    const qint64 beta = planning_rows::ripartizione(unitB, planning_rows::docente("Bianchi"), 10, kFrom, kTo);
    const qint64 unitX = planning_rows::unita(
        planning_rows::modulo(c1, planning_rows::materia("X_Y"), "MX", 100, 1, kFrom, kTo), 1, 10);
    const qint64 xy = planning_rows::ripartizione(unitX, planning_rows::docente("De Luca"), 10, kFrom, kTo);

    // The subject text matches any part of the subject, ignoring case. The trainer text is matched
    // against the trainer's full name, so "rossi anna" keeps only Rossi's while "ANNA" keeps all
    // three. "a" with "bianchi" needs both to match, leaving beta.
    const struct {
        const char *mat, *doc;
        QList<qint64> expected;
    } cases[] = {
        {"", "", {alfa, beta, xy}},
        {"alf", "", {alfa}},
        {"ALF", "", {alfa}},
        {"", "rossi anna", {alfa}},
        {"", "ANNA", {alfa, beta, xy}},
        {"a", "bianchi", {beta}},
        {"_", "", {xy}},         // a plain character, not "any character"
        {"%", "", {}},           // likewise
        {"x'y", "d'", {}},       // quotes are data
    };
    for (const auto &c : cases) {
        QList<qint64> got = ids(distributionList(dm->sql, at(1), QString::fromUtf8(c.mat), QString::fromUtf8(c.doc)));
        // Sorted so the comparison ignores the statement's own ordering.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << "'" << c.mat << "' / '" << c.doc << "'";
    }
}
