// One pick over a block of slots, and what a distribution's pick proposes:
// each slot judged by the slot rules, a distribution's hours counted with
// the unsaved day, the course's tutor and the distribution's last room.

#include "BlockFill.h"
#include "DataFixture.h"
#include "DayRead.h"
#include "DaySave.h"
#include "DaySaveRows.h"
#include "SlotFit.h"
#include "SlotProposals.h"

#include <gtest/gtest.h>

using namespace timetable;
using namespace day_rows;

namespace {

using Left = QList<QPair<int, QStringList>>;

class BlockFillTest : public DataFixture {
protected:
    BlockFillTest() : school(buildSchool())
    {
        run(QStringLiteral("UPDATE f13rip_ud SET dal=?, al=?"), {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    }
    void run(const QString &sql, const QVariantList &params)
    {
        module->query.run(sql, params);
        module->query.close();
    }
    BlockFill fill(const Day &day, SlotList list, qint64 id, int first, int last)
    {
        return fillBlock(SlotFit(*module, day), day, list, id, first, last);
    }
    qint64 saved(const Day &day)
    {
        const Outcome outcome = saveDay(*module, day);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
        return outcome.dayId.value_or(0);
    }
    static QString exhausted(int planned) { return QStringLiteral("Ore della ripartizione esaurite (previste %1, assegnate %1 con questa giornata)").arg(planned); }

    School school;
    const QDate monday{2025, 3, 3};
};

} // namespace

// A distribution takes no more slots than it has hours, counting what the
// unsaved day gives it elsewhere and what the opened day held.
TEST_F(BlockFillTest, ADistributionFillsTheBlockAsFarAsItsHoursGo)
{
    setAssigned(*module, school.a.id, 7);
    Day day = newDay(school.oss1, monday);
    BlockFill f = fill(day, SlotList::Distributions, school.a.id, 1, 5);
    EXPECT_EQ(f.taken, (QList<int>{1, 2, 3}));
    EXPECT_EQ(f.left, (Left{{4, {exhausted(10)}}, {5, {exhausted(10)}}}));

    place(day, 8, school.a, school.roomA1); // one more hour of A outside the block
    place(day, 2, school.a, school.roomA1); // inside: taken again, not counted twice
    EXPECT_EQ(fill(day, SlotList::Distributions, school.a.id, 1, 5).taken, (QList<int>{1, 2}));

    // An opened day gives back the hours it held: here two, one of them
    // still placed.
    setAssigned(*module, school.a.id, 0);
    Day stored = newDay(school.oss1, monday);
    place(stored, 5, school.a, school.roomA1);
    place(stored, 6, school.a, school.roomA1);
    Day opened = readDay(*module, saved(stored)).value();
    opened.slot(6).empty();
    setAssigned(*module, school.a.id, 9);
    EXPECT_EQ(fill(opened, SlotList::Distributions, school.a.id, 1, 4).taken, (QList<int>{1, 2}));
}

TEST_F(BlockFillTest, EachSlotOfTheBlockIsJudgedByItsOwnRules)
{
    run(QStringLiteral("INSERT INTO f09stato_doc (id_doc, giorno, h3) VALUES (?, 'lunedì', 'N')"), {school.a.doc});
    Day theirs = newDay(school.oss2, monday);
    place(theirs, 2, school.c, school.roomA1);
    theirs.slot(2).id_tut = school.tutor.id;
    saved(theirs);

    Day day = newDay(school.oss1, monday);
    BlockFill f = fill(day, SlotList::Distributions, school.a.id, 1, 4);
    EXPECT_EQ(f.taken, (QList<int>{1, 4}));
    EXPECT_EQ(f.left, (Left{{2, {QStringLiteral("Formatore già impegnato nel corso OSS-2, 2ª ora")}},
                            {3, {QStringLiteral("Formatore non disponibile il lunedì, 3ª ora")}}}));
    EXPECT_EQ(f.notice(), kBlockLeftHeading + QStringLiteral("Ora 2: Formatore già impegnato nel corso OSS-2, 2ª ora\r"
                                                             "Ora 3: Formatore non disponibile il lunedì, 3ª ora"));

    // Rooms and tutors go with the distributions of the block: a slot
    // without one is passed over; a block with none takes them all.
    const Left roomTaken{{2, {QStringLiteral("Aula già assegnata al corso OSS-2, 2ª ora")}}};
    EXPECT_EQ(fill(day, SlotList::Rooms, school.roomA1.id, 1, 3).left, roomTaken);
    EXPECT_EQ(fill(day, SlotList::Rooms, school.roomA1.id, 1, 3).taken, (QList<int>{1, 3}));
    place(day, 1, school.b, school.roomA2);
    place(day, 2, school.b, school.roomA2);
    EXPECT_EQ(fill(day, SlotList::Rooms, school.roomA1.id, 1, 3).taken, (QList<int>{1}));
    EXPECT_EQ(fill(day, SlotList::Rooms, school.roomA1.id, 1, 3).left, roomTaken);
    EXPECT_EQ(fill(day, SlotList::Tutors, school.tutor.id, 1, 3).left,
              (Left{{2, {QStringLiteral("Tutor già impegnato nel corso OSS-2, 2ª ora")}}}));
    EXPECT_EQ(fill(day, SlotList::CoTeachers, school.codoc.id, 1, 2).taken, (QList<int>{1, 2}));
}

TEST_F(BlockFillTest, ADistributionsPickProposesTheCoursesTutorAndItsLastRoom)
{
    EXPECT_EQ(courseTutor(*module, school.oss1.id), std::nullopt);
    run(QStringLiteral("UPDATE f12corsi SET id_tut=? WHERE id=?"), {school.tutor.id, school.oss1.id});
    const std::optional<Proposal> tutor = courseTutor(*module, school.oss1.id);
    ASSERT_TRUE(tutor);
    EXPECT_EQ(tutor->id, school.tutor.id);
    EXPECT_EQ(tutor->text, QStringLiteral("Verdi A."));

    // Without a course tutor, the tutor of the nearest earlier slot.
    Day day = newDay(school.oss1, monday.addDays(7));
    place(day, 2, school.b, school.roomA2);
    day.slot(2).id_tut = school.codoc.id;
    day.slot(2).tut = school.codoc.name;
    EXPECT_EQ(proposedTutor(std::nullopt, day, 5)->id, school.codoc.id);
    EXPECT_EQ(proposedTutor(std::nullopt, day, 2), std::nullopt);
    EXPECT_EQ(proposedTutor(tutor, day, 5)->id, school.tutor.id);

    // The last room: the day being filled first (earlier slots first), then
    // the latest saved day, its last slot holding the distribution.
    EXPECT_EQ(lastSavedRoom(*module, school.a.id), std::nullopt);
    Day earlier = newDay(school.oss1, monday);
    place(earlier, 1, school.a, school.roomA1);
    saved(earlier);
    Day later = newDay(school.oss1, monday.addDays(1));
    place(later, 1, school.a, school.roomA1);
    place(later, 4, school.a, school.roomA2);
    place(later, 5, school.b, school.roomA1);
    saved(later);
    const std::optional<Proposal> last = lastSavedRoom(*module, school.a.id);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->id, school.roomA2.id);
    EXPECT_EQ(last->text, QStringLiteral("A2"));

    EXPECT_EQ(roomInDay(day, 5, school.a.id), std::nullopt);
    EXPECT_EQ(roomInDay(day, 5, school.b.id)->id, school.roomA2.id);
    place(day, 7, school.b, school.roomA1);
    EXPECT_EQ(roomInDay(day, 5, school.b.id)->id, school.roomA2.id);
    EXPECT_EQ(roomInDay(day, 1, school.b.id)->id, school.roomA2.id);
}

// A block sees the slots it has already taken: a subject with a daily
// maximum of two fills two slots of a four-hour block, the others are
// left with the rule's reason.
TEST_F(BlockFillTest, ABlockStopsAtItsSubjectsDailyMaximum)
{
    run(QStringLiteral("UPDATE f04materie SET maxh=2 WHERE id=?"), {school.a.mat});
    const Day day = newDay(school.oss1, monday);
    const BlockFill f = fill(day, SlotList::Distributions, school.a.id, 1, 4);
    EXPECT_EQ(f.taken, (QList<int>{1, 2}));
    const QStringList atMaximum{QStringLiteral("Materia già al massimo di 2 ore nel giorno")};
    EXPECT_EQ(f.left, (Left{{3, atMaximum}, {4, atMaximum}}));
}
