// The planning facts read from the database: stored shapes that the
// look-ups must still understand (weekdays with trailing blanks, holidays
// typed as text, courses without a code, null hours), and the scope of the
// saved days.

#include "FactsLoading.h"
#include "SlotListFixture.h"

using namespace slot_rows;
using namespace timetable;
using namespace timetable::rules;

// Adds run(), which executes one statement and then closes the query.
class FactsLoadingTest : public SlotListFixture {
protected:
    void run(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql, params);
        dm->query.close();
    }
};

TEST_F(FactsLoadingTest, HolidaysCalendarsAndLimitsAsTheListsReadThem)
{
    // Holiday day numbers are stored as text: one as '1' without a leading zero, one not a number
    // at all.
    run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25', '12', 'Natale')");
    run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('1', '05', 'Festa del lavoro')");
    run("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('xx', '05', 'Illeggibile')");
    const qint64 trainer = planning_rows::docente("Rossi");
    const qint64 room = planning_rows::struttura("A1");
    const qint64 subject = planning_rows::materia("MAT");
    // Weekdays stored with trailing blanks, as a CHAR-minded client writes them.
    run("INSERT INTO f09stato_doc (id_doc, giorno, h3) VALUES (?, 'martedì   ', 'N')", {trainer});
    run("INSERT INTO f09stato_doc (id_doc, data_doc, giorno, h5, h6) VALUES (?, ?, 'mercoledì', 'N', 'S')",
        {trainer, D.addDays(1)});
    run("INSERT INTO f03occ_stru (id_lab, data, giorno, h12) VALUES (?, ?, 'martedì', 'N')", {room, D});
    run("INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, h1) VALUES (?, ?, 'martedì ', 'N')", {c1, subject});

    // Empty scope: holidays, unavailabilities and limits are read without a date range.
    const PlanningFacts facts = loadFacts(*dm, {});

    // Holidays match by day and month in any year, so 1 May is found in 2026; 2 May has none, and
    // the unreadable row does not produce one.
    EXPECT_EQ(facts.holiday(QDate(2025, 12, 25)), QString("Natale"));
    EXPECT_EQ(facts.holiday(QDate(2026, 5, 1)), QString("Festa del lavoro"));
    EXPECT_FALSE(facts.holiday(QDate(2025, 5, 2)).has_value());

    const QString tue = giornoDi(D), wed = giornoDi(D.addDays(1));
    // A row without a date applies to its weekday every week, while a row with data_doc applies to
    // that date only; 'N' closes a slot and 'S' leaves it open.
    EXPECT_NE(facts.trainerClosed(trainer, D, tue, 3), nullptr) << "weekly row, weekday with trailing blanks";
    EXPECT_NE(facts.trainerClosed(trainer, D.addDays(7), tue, 3), nullptr) << "every week";
    EXPECT_EQ(facts.trainerClosed(trainer, D, tue, 4), nullptr);
    EXPECT_NE(facts.trainerClosed(trainer, D.addDays(1), wed, 5), nullptr) << "dated row";
    EXPECT_EQ(facts.trainerClosed(trainer, D.addDays(1), wed, 6), nullptr) << "'S' leaves the slot open";
    EXPECT_EQ(facts.trainerClosed(trainer, D.addDays(8), wed, 5), nullptr) << "a dated row is that date only";
    // The room row carries a date, so the same weekday a week later is open.
    EXPECT_NE(facts.roomClosed(room, D, tue, 12), nullptr);
    EXPECT_EQ(facts.roomClosed(room, D.addDays(7), tue, 12), nullptr);
    EXPECT_NE(facts.limitClosed(c1, subject, tue, 1), nullptr);
    EXPECT_EQ(facts.limitClosed(c2, subject, tue, 1), nullptr) << "a limit belongs to its course";
}

TEST_F(FactsLoadingTest, SavedSlotsWithinTheScopeWithTheirCourse)
{
    const qint64 teacher = planning_rows::docente("Bianchi");
    const qint64 tutor = planning_rows::formatore("Verdi", "Tutor");
    const qint64 room = planning_rows::struttura("B2");
    // Two calls for c1's slot 2 on D fill one saved slot with both teacher and room. The D - 1 row
    // falls outside the scope, leaving three slots.
    inGiorno(c1, D, 2, "id_doc", teacher);
    inGiorno(c1, D, 2, "id_str", room);
    inGiorno(c2, D, 7, "id_tut", tutor);
    inGiorno(c2, D.addDays(1), 7, "id_codoc", tutor);
    inGiorno(c1, D.addDays(-1), 1, "id_doc", teacher);
    // c2 loses its code and is marked inactive, to check how its saved slots are named and
    // flagged.
    run("UPDATE f12corsi SET sigla_cso=NULL, attivo='N' WHERE id=?", {c2});

    const PlanningFacts facts = loadFacts(*dm, {D, D.addDays(1)});

    ASSERT_EQ(facts.savedSlots().size(), 3u) << "only slots that hold something, only within the dates";
    const QList<const SavedSlot *> two = facts.savedIn(D, 2);
    ASSERT_EQ(two.size(), 1);
    EXPECT_EQ(two[0]->courseId, c1);
    EXPECT_EQ(two[0]->courseCode, "C1");
    EXPECT_TRUE(two[0]->courseActive);
    EXPECT_EQ(two[0]->weekday, giornoDi(D));
    EXPECT_EQ(two[0]->teacherId, teacher);
    EXPECT_EQ(two[0]->roomId, room);
    EXPECT_FALSE(two[0]->tutorId.has_value());

    const QList<const SavedSlot *> seven = facts.savedIn(D, 7);
    ASSERT_EQ(seven.size(), 1);
    EXPECT_EQ(seven[0]->courseCode, QString::number(c2)) << "a course without a code is named by its id";
    EXPECT_FALSE(seven[0]->courseActive);
    EXPECT_EQ(seven[0]->tutorId, tutor);
    // On D + 1 the same trainer is stored as co-teacher.
    EXPECT_EQ(facts.savedIn(D.addDays(1), 7).value(0)->coTeacherId, tutor);
    EXPECT_TRUE(facts.savedIn(D.addDays(-1), 1).isEmpty());
}

TEST_F(FactsLoadingTest, DistributionsOfTheCourseWithSubjectAndTrainer)
{
    const Rud first = make("A");
    const Rud second = make("B");
    make(c2, "C", kFrom, kTo);
    // Null hprev and dal must still load, as empty values.
    run("UPDATE f13rip_ud SET hprev=NULL, dal=NULL WHERE id=?", {second.id});
    // Without its trainer the distribution is not offered anywhere.
    const Rud orphan = make("D");
    // The distribution's id_doc no longer names the trainer made for it.
    run("UPDATE f13rip_ud SET id_doc=? WHERE id=?", {orphan.doc + 1000, orphan.id});

    const QList<DistributionFacts> loaded = loadDistributions(*dm, c1);

    // Only c1's distributions whose trainer is found are loaded: first and second, in that order.
    ASSERT_EQ(loaded.size(), 2);
    const DistributionFacts &a = loaded[0];
    EXPECT_EQ(a.id, first.id);
    EXPECT_EQ(a.courseId, c1);
    EXPECT_EQ(a.moduleId, first.mod);
    EXPECT_EQ(a.subjectId, first.mat);
    EXPECT_EQ(a.trainerId, first.doc);
    EXPECT_EQ(a.nud, "1");
    EXPECT_EQ(a.moduleCode, "MA");
    EXPECT_EQ(a.subjectCode, "A");
    EXPECT_EQ(a.trainerName, "DocA Anna");
    EXPECT_EQ(a.dal, kFrom);
    EXPECT_EQ(a.al, kTo);
    EXPECT_EQ(a.hprev, 10);
    EXPECT_EQ(a.hassegn, 0);
    EXPECT_EQ(loaded[1].id, second.id);
    EXPECT_FALSE(loaded[1].hprev.has_value());
    EXPECT_FALSE(loaded[1].dal.isValid());
}
