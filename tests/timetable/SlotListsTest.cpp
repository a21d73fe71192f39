/*
 * Checks the slot lists against small hand-made fixtures: which rooms, tutors and co-teachers a
 * slot offers, given dated and weekly unavailability, and which saved days count as a trainer's
 * lessons. Each list is run through ids() and compared with an expected order; trainerLessons is
 * opened in a dataset and its rows and columns compared with the shared timetable statement.
 */
#include "SlotListFixture.h"
#include "SlotLists.h"

using namespace slot_rows;
using namespace timetable;

class SlotListsTest : public SlotListFixture {};

TEST_F(SlotListsTest, RoomsUnavailableInTheSlotAreLeftOut)
{
    const qint64 free = planning_rows::struttura("LIBERA");
    const qint64 dated = planning_rows::struttura("DATA");
    // Occupied in slot 5 on D only. SETT is occupied in slot 5 every martedì and is left out too,
    // so the slot's day counts as martedì. ALTRO is occupied only on the next day and on
    // mercoledì, so it stays listed.
    strutturaOccupata(dated, 5, D);
    const qint64 weekly = planning_rows::struttura("SETT");
    strutturaOccupata(weekly, 5, {}, QStringLiteral("martedì"));
    const qint64 otherDay = planning_rows::struttura("ALTRO");
    strutturaOccupata(otherDay, 5, D.addDays(1));
    strutturaOccupata(otherDay, 5, {}, QStringLiteral("mercoledì"));

    const struct {
        int slot;
        QList<qint64> expected; // ordered by code
    } cases[] = {
        {5, {otherDay, free}},
        {4, {otherDay, dated, free, weekly}},
    };
    // Slot 4 has no marks at all, so all four rooms appear, in code order: ALTRO, DATA, LIBERA,
    // SETT.
    for (const auto &c : cases)
        EXPECT_EQ(ids(roomList(dm->sql, at(c.slot))), c.expected) << "slot " << c.slot;
    EXPECT_TRUE(roomList(dm->sql, at(5)).sql.endsWith(" ORDER BY Sigla"));
}

// The figure is matched without regard to case, and a plain teacher is never offered. Each
// unavailable person is hidden only in slot 6: one by weekday, the other by date.
TEST_F(SlotListsTest, TutorsAndCoTeachersByFigureAndAvailability)
{
    const qint64 teacher = planning_rows::docente("Docente");
    const qint64 tutor = planning_rows::formatore("Tutore", "Tutor");
    const qint64 tutorUpper = planning_rows::formatore("Maiuscolo", "TUTOR");
    const qint64 tutorOff = planning_rows::formatore("Assente", "Tutor");
    docenteIndisponibile(tutorOff, 6, {}, QStringLiteral("martedì"));
    const qint64 coTeacher = planning_rows::formatore("Codoc", "Co-Docente");
    const qint64 coTeacherOff = planning_rows::formatore("Bcodoc", "co-docente");
    docenteIndisponibile(coTeacherOff, 6, D);

    const struct {
        const char *list;
        Statement statement;
        QList<qint64> expected; // by surname
    } cases[] = {
        {"tutors, slot 6", tutorList(dm->sql, at(6)), {tutorUpper, tutor}},
        {"tutors, slot 5", tutorList(dm->sql, at(5)), {tutorOff, tutorUpper, tutor}},
        {"co-teachers, slot 6", coTeacherList(dm->sql, at(6)), {coTeacher}},
        {"co-teachers, slot 5", coTeacherList(dm->sql, at(5)), {coTeacherOff, coTeacher}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ids(c.statement), c.expected) << c.list;
        EXPECT_FALSE(ids(c.statement).contains(teacher)) << c.list;
    }
}

// Only days where the trainer is id_doc count. The tutor day and the day of inactive course C3 are
// left out, leaving 2 rows, D - 1 and D, in date order.
TEST_F(SlotListsTest, TrainerLessonsAreTheDaysHeTeachesIn)
{
    const qint64 trainer = planning_rows::docente("Rossi");
    inGiorno(c1, D, 5, "id_doc", trainer);
    inGiorno(c2, D.addDays(-1), 12, "id_doc", trainer);
    inGiorno(c2, D.addDays(1), 1, "id_tut", trainer); // as a tutor: not a lesson of his
    const qint64 c3 = planning_rows::corso("C3", 100, kFrom, kTo);
    inGiorno(c3, D.addDays(2), 2, "id_doc", trainer);
    disattiva(c3);

    const Statement all = trainerLessons(dm->sql, trainer, {});
    EXPECT_TRUE(all.sql.endsWith(" ORDER BY data"));
    EXPECT_TRUE(all.sql.contains("f20orario.id_cor+0=f12corsi.id")) << "the days first, by the teacher indexes";
    Dataset &d = dm->t_ora_temp;
    d.setSql(all.sql, all.params);
    d.open();
    ASSERT_EQ(d.recordCount(), 2);
    EXPECT_EQ(d.rows().value(0, "data").toDate(), D.addDays(-1));
    EXPECT_EQ(d.rows().value(1, "data").toDate(), D);
    Dataset &shared = dm->t_ora;
    shared.setSql(dm->sql.sql_ora + "ORDER BY data");
    shared.open();
    // The rows have the shared timetable's columns, so code reading t_ora can read them too.
    EXPECT_EQ(d.rows().columns(), shared.rows().columns());
    d.close();

    // Given a date, only that day's lesson remains: the one in C1.
    const Statement oneDay = trainerLessons(dm->sql, trainer, D);
    d.setSql(oneDay.sql, oneDay.params);
    d.open();
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.rows().value(0, "id_cor").toLongLong(), c1);
}
