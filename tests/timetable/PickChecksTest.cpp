/*
 * Checks run when a value is picked into a slot of the day being edited. It tests whether another
 * course already holds the same room, tutor, co-teacher or teacher in that slot, and the refusal
 * text naming that course and slot. It also tests whether earlier units of the module still have
 * hours open and which prerequisites of a distribution remain unfinished. Finally, it tests the
 * refusals for a distribution pick, where the on-screen day replaces its own saved rows. Rows come
 * from the planning_rows helpers and the fixture's inGiorno, make and assegnate, and at() builds
 * the SlotContext of a slot and date.
 */
#include "PickChecks.h"
#include "SlotListFixture.h"

using namespace slot_rows;
using namespace timetable;

class PickChecksTest : public SlotListFixture {};

TEST_F(PickChecksTest, AnotherCourseHoldingTheSameRoleInTheSlot)
{
    // C2 fills slot 2 on D with one room, tutor, co-teacher and teacher; C1 holds a different room
    // in the same slot.
    const qint64 room = planning_rows::struttura("R1");
    const qint64 ownRoom = planning_rows::struttura("R2");
    const qint64 tutor = planning_rows::formatore("Tutore", "Tutor");
    const qint64 coTeacher = planning_rows::formatore("Codoc", "Co-Docente");
    const qint64 teacher = planning_rows::docente("Docente");
    inGiorno(c2, D, 2, "id_str", room);
    inGiorno(c2, D, 2, "id_tut", tutor);
    inGiorno(c2, D, 2, "id_codoc", coTeacher);
    inGiorno(c2, D, 2, "id_doc", teacher);
    inGiorno(c1, D, 2, "id_str", ownRoom); // the day being edited

    // A clash needs the same role, slot and date in another course. The teacher of C2 picked as
    // tutor is not reported, and neither is a room held by C1 itself. An empty string means free.
    const struct {
        const char *why;
        Role role;
        qint64 id;
        int slot;
        QDate date;
        const char *expected;
    } cases[] = {
        {"room in slot 2 of C2", Role::Room, room, 2, D, "C2"},
        {"room free in slot 3", Role::Room, room, 3, D, ""},
        {"room free on another date", Role::Room, room, 2, D.addDays(1), ""},
        {"room held by the same course", Role::Room, ownRoom, 2, D, ""},
        {"tutor in slot 2 of C2", Role::Tutor, tutor, 2, D, "C2"},
        {"co-teacher in slot 2 of C2", Role::CoTeacher, coTeacher, 2, D, "C2"},
        {"teacher in slot 2 of C2", Role::Teacher, teacher, 2, D, "C2"},
        {"the teacher of C2 picked as tutor", Role::Tutor, teacher, 2, D, ""},
        {"the teacher of C2 picked as co-teacher", Role::CoTeacher, teacher, 2, D, ""},
        {"the tutor of C2 picked as teacher", Role::Teacher, tutor, 2, D, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(otherCourseHolding(*dm, c.role, at(c.slot, c.date), c.id), QString(c.expected)) << c.why;
    EXPECT_FALSE(dm->query.isOpen());
}

// A module of three 10-hour units. Unit 1's distribution is complete at 10 of 10, and unit 2's has
// 7 of 10 under another teacher, so only unit 3 sees an earlier unit open. Unit 1 has nothing
// before it.
TEST_F(PickChecksTest, EarlierUnitsOfTheModuleStillOpen)
{
    const qint64 mat = planning_rows::materia("MAT");
    const qint64 mod = planning_rows::modulo(c1, mat, "MOD", 100, 3, kFrom, kTo);
    const qint64 u1 = planning_rows::unita(mod, 1, 10);
    const qint64 u2 = planning_rows::unita(mod, 2, 10);
    planning_rows::unita(mod, 3, 10);
    const qint64 r1 = planning_rows::ripartizione(u1, planning_rows::docente("Uno"), 10, kFrom, kTo);
    const qint64 r2 = planning_rows::ripartizione(u2, planning_rows::docente("Due"), 10, kFrom, kTo);
    assegnate(r1, 10);
    assegnate(r2, 7);

    EXPECT_TRUE(earlierUnitsOpen(*dm, c1, mod, 3)) << "unit 2, another teacher, has 3 hours left";
    EXPECT_FALSE(earlierUnitsOpen(*dm, c1, mod, 2)) << "unit 1 is complete";
    EXPECT_FALSE(earlierUnitsOpen(*dm, c1, mod, 1));
    assegnate(r2, 10);
    EXPECT_FALSE(earlierUnitsOpen(*dm, c1, mod, 3));
    assegnate(r2, 9);
    // With r2 open again at 9 hours, deactivating the course still makes the answer false.
    disattiva(c1);
    EXPECT_FALSE(earlierUnitsOpen(*dm, c1, mod, 3)) << "only active courses count";
}

// The prerequisites are stored in the order ALSO, DONE, CEASED, OPEN. DONE is complete, and CEASED
// belongs to the deactivated C2. The two left come back in stored order.
TEST_F(PickChecksTest, PrerequisitesStillOpenInTheirStoredOrder)
{
    const Rud picked = make("PICK");
    const Rud open = make("OPEN");
    assegnate(open.id, 5);
    const Rud complete = make("DONE");
    assegnate(complete.id, 10);
    const Rud ceased = make(c2, "CEASED", kFrom, kTo);
    disattiva(c2);
    const Rud alsoOpen = make("ALSO");
    for (qint64 id : {alsoOpen.id, complete.id, ceased.id, open.id})
        requisito(picked.id, id);

    EXPECT_EQ(openPrerequisites(*dm, picked.id), QStringList({"MALSO", "MOPEN"}));
    // OPEN has no prerequisites of its own.
    EXPECT_TRUE(openPrerequisites(*dm, open.id).isEmpty());
    assegnate(alsoOpen.id, 10);
    assegnate(open.id, 10);
    EXPECT_TRUE(openPrerequisites(*dm, picked.id).isEmpty()) << "every prerequisite complete: no question";
}

// The notice is two lines joined by a carriage return: the refusal, then the course code and the
// slot as an ordinal, 4ª ora. A free slot 5 and a co-teacher picked as tutor both give an empty
// string.
TEST_F(PickChecksTest, TheRefusalOfWhatAnotherCourseHoldsNamesTheCourseAndTheSlot)
{
    const qint64 room = planning_rows::struttura("R1");
    const qint64 tutor = planning_rows::formatore("Tutore", "Tutor");
    const qint64 coTeacher = planning_rows::formatore("Codoc", "Co-Docente");
    inGiorno(c2, D, 4, "id_str", room);
    inGiorno(c2, D, 4, "id_tut", tutor);
    inGiorno(c2, D, 4, "id_codoc", coTeacher);

    const struct {
        Role role;
        qint64 id;
        int slot;
        QString expected;
    } cases[] = {
        {Role::Room, room, 4,
         "Struttura/Aula già assegnata, in questa ora, ad altri corsi!\rAula già assegnata al corso C2, 4ª ora"},
        {Role::Tutor, tutor, 4,
         "Tutor già assegnato, in questa ora, ad altri corsi!\rTutor già impegnato nel corso C2, 4ª ora"},
        {Role::CoTeacher, coTeacher, 4,
         "Co-Docente già assegnato, in questa ora, ad altri corsi!\rCo-docente già impegnato nel corso C2, 4ª ora"},
        {Role::Room, room, 5, ""},
        {Role::Tutor, coTeacher, 4, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(heldElsewhereNotice(*dm, c.role, at(c.slot), c.id), c.expected) << c.expected.toStdString();
}

// The pick of a distribution asks the rules again: what the slot's list
// would leave out now is refused; the day being edited, reopened, never
// stands in its own way.
TEST_F(PickChecksTest, ADistributionPickIsRefusedForWhatTheListWouldLeaveOut)
{
    // The subject is capped at 2 hours a day. C1 holds it in slots 1 and 2 on D and holds the
    // teacher in slot 3, so a new pick in slot 5 goes over the cap.
    const Rud ita = make("ITA");
    dm->query.run("UPDATE f04materie SET maxh=2 WHERE id=?", {ita.mat});
    dm->query.close();
    inGiorno(c1, D, 1, "id_mat", ita.mat);
    inGiorno(c1, D, 2, "id_mat", ita.mat);
    inGiorno(c1, D, 3, "id_doc", ita.doc);
    const qint64 day = select("select id from f20orario where id_cor=?", {c1}).value(0, 0).toLongLong();

    EXPECT_EQ(distributionRefusals(*dm, at(5), ita.id), QStringList{"Materia già al massimo di 2 ore nel giorno"});
    // Reopening the saved day, with only one subject slot on screen, brings the count under the
    // cap. In slot 3, the day's own teacher does not count against it.
    SlotContext reopened = at(5);
    reopened.day.dayId = day;
    reopened.day.subjects[0] = ita.mat; // slot 2 emptied on screen
    EXPECT_EQ(distributionRefusals(*dm, reopened, ita.id), QStringList());
    reopened.slot = 3; // where the day itself holds the teacher
    EXPECT_EQ(distributionRefusals(*dm, reopened, ita.id), QStringList());

    // Once C2 holds the same teacher in slot 3, the refusal names C2. With all 10 hours assigned,
    // the hours refusal gives the count.
    inGiorno(c2, D, 3, "id_doc", ita.doc);
    EXPECT_EQ(distributionRefusals(*dm, reopened, ita.id), QStringList{"Formatore già impegnato nel corso C2, 3ª ora"});
    assegnate(ita.id, 10);
    reopened.slot = 6;
    EXPECT_EQ(distributionRefusals(*dm, reopened, ita.id), QStringList{"Ore già tutte assegnate (10 su 10)"});
    EXPECT_FALSE(dm->query.isOpen());
}
