// A day copied or moved to another date and a week copied to another week:
// each day goes through the whole save after the checks of its new date,
// and a refused day leaves the database as it was.

#include "DataFixture.h"
#include "DateNotices.h"
#include "DayCopy.h"
#include "DayRead.h"
#include "DaySave.h"
#include "DaySaveRows.h"
#include "PlanningRows.h"

#include <functional>
#include <gtest/gtest.h>

using namespace timetable;
using namespace day_rows;

namespace {

// The fixture builds a school of two courses, three distributions, two rooms and a tutor, then
// widens the distributions and ends OSS-1 on 30/06/2025.
class DayCopyTest : public DataFixture {
protected:
    DayCopyTest() : school(buildSchool())
    {
        // The distributions run for the whole year, as the slot lists need.
        run(QStringLiteral("UPDATE f13rip_ud SET dal=?, al=?"), {QDate(2025, 1, 1), QDate(2025, 12, 31)});
        // This end date is what the "after the course" case, on 1 July, runs into.
        run(QStringLiteral("UPDATE f12corsi SET data_al=? WHERE id=?"), {QDate(2025, 6, 30), school.oss1.id});
    }

    void run(const QString &sql, const QVariantList &params)
    {
        module->query.run(sql, params);
        module->query.close();
    }

    // A saved day of OSS-1: A in slots 1 and 2 (room A1, tutor Verdi in slot 1), B in slot 3 (room A2).
    qint64 savedDay(const QDate &date)
    {
        // Each saved day takes two hours of A and one of B, which the counters below add up.
        Day day = newDay(school.oss1, date);
        place(day, 1, school.a, school.roomA1);
        place(day, 2, school.a, school.roomA1);
        place(day, 3, school.b, school.roomA2);
        day.slot(1).id_tut = school.tutor.id;
        day.slot(1).tut = school.tutor.name;
        const Outcome outcome = saveDay(*module, day);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
        // A failed save leaves dayId empty, and 0 is returned in its place.
        return outcome.dayId.value_or(0);
    }
    // An id that cannot be read gives an empty Day.
    Day stored(qint64 id) { return readDay(*module, id).value_or(Day{}); }

    // This holds after every save: the assigned hours equal the slots that hold the distribution
    // across all stored days, and the hours left are the planned hours minus the assigned ones.
    void expectCountersMatchTheSlots()
    {
        for (const Rud *rud : {&school.a, &school.b, &school.c}) {
            const Counters c = counters(*module, rud->id);
            EXPECT_EQ(c.hassegn, slotsHolding(*module, rud->id)) << "distribution " << rud->nud.toStdString();
            EXPECT_EQ(c.hresto, c.hprev - c.hassegn);
        }
    }
    // The slots' contents, without the row's own date and id.
    static void expectSameSlots(const Day &a, const Day &b)
    {
        // Date and id are left out because a copy or a moved day differs from its source in both.
        for (int n = 1; n <= kSlotCount; ++n) {
            EXPECT_EQ(a.slot(n).ora, b.slot(n).ora) << "slot " << n;
            EXPECT_EQ(a.slot(n).id_rud, b.slot(n).id_rud) << "slot " << n;
            EXPECT_EQ(a.slot(n).rud, b.slot(n).rud) << "slot " << n;
            EXPECT_EQ(a.slot(n).id_str, b.slot(n).id_str) << "slot " << n;
            EXPECT_EQ(a.slot(n).id_tut, b.slot(n).id_tut) << "slot " << n;
            EXPECT_EQ(a.slot(n).tut, b.slot(n).tut) << "slot " << n;
        }
    }

    School school;
    const QDate monday{2025, 3, 3};
};

} // namespace

TEST_F(DayCopyTest, ACopyIsANewDayWithTheSameSlotsAndItsHours)
{
    const qint64 source = savedDay(monday);
    // Lock 1 on the source stands for the day being open in the editor; the source id is passed to
    // copyDay so that the check below can show the lock is still held afterwards.
    ASSERT_TRUE(module->blocca(1, QStringLiteral("f20orario"), source)); // open in the editor
    const Outcome outcome = copyDay(*module, stored(source), monday.addDays(1), source);
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
    ASSERT_TRUE(outcome.dayId);
    EXPECT_NE(*outcome.dayId, source);

    const Day copy = stored(*outcome.dayId);
    EXPECT_EQ(copy.date, monday.addDays(1));
    // The weekday is worked out from the new date: 04/03/2025 is a Tuesday.
    EXPECT_EQ(copy.weekday, QStringLiteral("martedì"));
    EXPECT_EQ(copy.courseId, Id(school.oss1.id));
    expectSameSlots(copy, stored(source));
    // A has two hours from the source and two from the copy, 4 in all; B has one from each, 2 in
    // all.
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 4);
    EXPECT_EQ(counters(*module, school.b.id).hassegn, 2);
    expectCountersMatchTheSlots();
    // The source is still this workstation's.
    EXPECT_TRUE(module->bloccato(1));
    // A second workstation cannot take the lock, so the copy did not release it.
    EXPECT_FALSE(secondModule()->blocca(1, QStringLiteral("f20orario"), source));
}

TEST_F(DayCopyTest, ACopyThatCannotStandOnItsDateWritesNothing)
{
    const qint64 source = savedDay(monday);
    // The holiday is stored as day and month, with no year.
    run(QStringLiteral("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('25', '04', 'Liberazione')"), {});
    struct Case {
        const char *name;
        QDate to;
        std::function<void()> before;
        QString notice;
    };
    // Each case's setup stays in the database for the cases after it, so each case that adds a
    // setup copies to a date of its own: 11, 12 and 13 March.
    const QDate tuesday = monday.addDays(8), wednesday = monday.addDays(9), thursday = monday.addDays(10);
    // A refusal on the new date starts with kNotOnDate for that date, followed by one line for
    // each slot.
    const auto notOn = [](const QDate &d) { return kNotOnDate.arg(d.toString(QStringLiteral("dd/MM/yyyy"))); };
    const Case cases[] = {
        {"a Sunday", monday.addDays(6), [] {}, QStringLiteral("La data 09/03/2025 è una domenica!")},
        {"a holiday", QDate(2025, 4, 25), [] {}, QStringLiteral("La data 25/04/2025 è stata impostata come festività!")},
        {"after the course", QDate(2025, 7, 1), [] {}, kOutsideCoursePeriod},
        {"a date the course has", monday, [] {}, QStringLiteral("La data che si vuole inserire è stata già caricata!")},
        {"the teacher unavailable that weekday",
         tuesday,
         [this] {
             // B's teacher is barred from slot 3 on Tuesdays, and B sits in slot 3 of the source.
             run(QStringLiteral("INSERT INTO f09stato_doc (id_doc, giorno, h3) VALUES (?, 'martedì', 'N')"),
                 {school.b.doc});
         },
         notOn(tuesday) + QStringLiteral("Ora 3: Formatore non disponibile il martedì, 3ª ora")},
        {"the room unavailable that date",
         wednesday,
         [this, wednesday] {
             // Room A1 is barred in slots 1 and 2 on that date; both of A's slots are there, so
             // two lines joined by \r are expected.
             run(QStringLiteral("INSERT INTO f03occ_stru (id_lab, data, h1, h2) VALUES (?, ?, 'N', 'N')"),
                 {school.roomA1.id, wednesday});
         },
         notOn(wednesday) + QStringLiteral("Ora 1: Aula non disponibile il 12/03/2025, 1ª ora\r"
                                           "Ora 2: Aula non disponibile il 12/03/2025, 2ª ora")},
        {"the tutor with another course",
         thursday,
         [this, thursday] {
             // OSS-2 takes slot 1 on Thursday with the same tutor; the expected notice reports
             // both slot 1's teacher and tutor as taken by OSS-2.
             Day theirs = newDay(school.oss2, thursday);
             place(theirs, 1, school.c, school.roomA2);
             theirs.slot(1).id_tut = school.tutor.id;
             ASSERT_EQ(saveDay(*module, theirs).kind, Outcome::Kind::Done);
         },
         notOn(thursday) + QStringLiteral("Ora 1: Formatore già impegnato nel corso OSS-2, 1ª ora; "
                                          "Tutor già impegnato nel corso OSS-2, 1ª ora")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The day count and A's counters are read after the setup, so that a refused copy must
        // leave both exactly as they were.
        c.before();
        const int days = dayCount(*module);
        const Counters a = counters(*module, school.a.id);
        const Outcome outcome = copyDay(*module, stored(source), c.to);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
        EXPECT_EQ(outcome.message, c.notice);
        EXPECT_EQ(dayCount(*module), days);
        EXPECT_EQ(counters(*module, school.a.id).hassegn, a.hassegn);
    }
    expectCountersMatchTheSlots();
}

TEST_F(DayCopyTest, ACopyOverThePlannedHoursIsRefusedByTheSave)
{
    const qint64 source = savedDay(monday);
    // Setting A to 9 assigned hours leaves one hour, while the copy needs two; the date checks
    // pass and the save refuses, leaving only the source day.
    setAssigned(*module, school.a.id, 9); // two slots of A, one hour left
    const Outcome outcome = copyDay(*module, stored(source), monday.addDays(1));
    EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("Le ore che si vogliono registrare sono superiori")))
        << outcome.message.toStdString();
    EXPECT_EQ(dayCount(*module), 1);
}

TEST_F(DayCopyTest, AMoveTakesTheDayToItsNewDateKeepingItsHours)
{
    const qint64 id = savedDay(monday);
    // A second day on Wednesday gives the move a date that is already taken.
    const qint64 other = savedDay(monday.addDays(2));
    ASSERT_TRUE(module->blocca(1, QStringLiteral("f20orario"), id));
    const Day open = stored(id);

    // Refused: the day stays where it was, still held by this workstation.
    Outcome outcome = moveDay(*module, open, monday.addDays(2));
    EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(outcome.message, QStringLiteral("La data che si vuole inserire è stata già caricata!"));
    EXPECT_EQ(stored(id).date, monday);
    EXPECT_TRUE(module->bloccato(1));
    // A move to the day's own date and a move of a day never saved each get their own notice.
    EXPECT_EQ(moveDay(*module, open, monday).message, kSameDate.arg(QStringLiteral("03/03/2025")));
    EXPECT_EQ(moveDay(*module, newDay(school.oss1, monday), monday.addDays(1)).message, kNoDayToMove);

    outcome = moveDay(*module, open, monday.addDays(1));
    ASSERT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
    // A move rewrites the same row: the count stays at two and the same id now reads Tuesday.
    EXPECT_EQ(dayCount(*module), 2);
    const Day moved = stored(id);
    EXPECT_EQ(moved.date, monday.addDays(1));
    EXPECT_EQ(moved.weekday, QStringLiteral("martedì"));
    expectSameSlots(moved, open);
    // No row is left on the old date.
    EXPECT_EQ(select(QStringLiteral("select count(*) from f20orario where data=?"), {monday}).value(0, 0).toInt(), 0);
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 4); // this day's two and the other day's two
    expectCountersMatchTheSlots();
    EXPECT_EQ(stored(other).date, monday.addDays(2));
}

TEST_F(DayCopyTest, AWeekIsCopiedDayByDayAndTheRefusedDaysAreListed)
{
    // Monday, Tuesday and Wednesday of the week; the next week already has
    // its Tuesday, and its Wednesday is a holiday.
    for (int d : {0, 1, 2})
        savedDay(monday.addDays(d));
    // Next Tuesday, 11/03, is already taken by this course.
    const qint64 taken = savedDay(monday.addDays(8));
    // 12/03 becomes a holiday, which is next Wednesday.
    run(QStringLiteral("INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('12', '03', 'Patrono')"), {});
    // A day of another course in the same week is not copied.
    Day theirs = newDay(school.oss2, monday.addDays(3));
    place(theirs, 1, school.c, school.roomA2);
    ASSERT_EQ(saveDay(*module, theirs).kind, Outcome::Kind::Done);

    // The two dates are a Wednesday and a Thursday, yet each copied day keeps its weekday in the
    // target week: Mon 03 goes to Mon 10, Tue 04 to Tue 11 (taken), and Wed 05 to Wed 12
    // (holiday). The refusals are listed in date order.
    const WeekCopy copy = copyWeek(*module, school.oss1.id, monday.addDays(2), monday.addDays(11));
    EXPECT_EQ(copy.copied, QList<QDate>{monday.addDays(7)});
    ASSERT_EQ(copy.refused.size(), 2);
    EXPECT_EQ(copy.refused[0].from, monday.addDays(1));
    EXPECT_EQ(copy.refused[0].to, monday.addDays(8));
    EXPECT_EQ(copy.refused[0].reason, QStringLiteral("La data che si vuole inserire è stata già caricata!"));
    EXPECT_EQ(copy.refused[1].reason, QStringLiteral("La data 12/03/2025 è stata impostata come festività!"));
    EXPECT_EQ(weekCopyReport(copy),
              QStringLiteral("Giorni copiati: 10/03/2025.\r\rGiorni non copiati:\r"
                             "04/03/2025 → 11/03/2025: La data che si vuole inserire è stata già caricata!\r"
                             "05/03/2025 → 12/03/2025: La data 12/03/2025 è stata impostata come festività!"));
    // Six days are stored: three source days, the Tuesday already taken, OSS-2's day and the one
    // copy.
    EXPECT_EQ(dayCount(*module), 6);
    EXPECT_EQ(stored(taken).date, monday.addDays(8));
    // Five OSS-1 days with two hours of A each make 10; OSS-2's day uses C.
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 10);
    expectCountersMatchTheSlots();

    // The week of 24/03 has no day of OSS-1, so the report says there is nothing to copy.
    EXPECT_EQ(weekCopyReport(copyWeek(*module, school.oss1.id, monday.addDays(21), monday.addDays(28))),
              QStringLiteral("Nessun giorno del corso registrato nella settimana da copiare!"));
}
