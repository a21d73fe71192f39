/*
 * Exercises checking, saving and deleting timetable days against a test school that the fixture
 * builds, through checkDay, saveDay, deleteDay and openDay on the fixture's module, reading the
 * stored counters back. Most tests build a day from a letter string with dayWith and save it
 * through saved(). They then change or reopen the day and compare the distribution counters and
 * the stored slots. Clashes, stale counters and locks come from a second module from
 * secondModule() writing or locking before this module's save, so in those tests the order of
 * check, other write, then save is what is under test. expectCountersMatchTheSlots is the closing
 * check for several tests.
 */
#include "DayChecks.h"
#include "DayDelete.h"
#include "DaySave.h"
#include "SaveSteps.h"
#include "DayWrite.h"
#include "DataFixture.h"
#include "DateNotices.h"
#include "DaySaveRows.h"
#include "FbError.h"
#include "SlotTime.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace timetable;
using namespace day_rows;

namespace {

class DaySaveTest : public DataFixture {
protected:
    // school is built before any test body runs, so every test starts from the same courses, rooms
    // and distributions.
    DaySaveTest() : school(buildSchool()) {}

    // Any letter other than 'A' yields school.b, so a stray character in a case string places b
    // rather than failing.
    const Rud &rudOf(QChar letter) const { return letter == QLatin1Char('A') ? school.a : school.b; }

    // A day of OSS-1 whose slots hold the distributions named by letters
    // ("AB.A": A in slots 1 and 4, B in slot 2), each with room A1.
    Day dayWith(const QString &letters, QDate date) const
    {
        Day day = newDay(school.oss1, date);
        // Character i goes to slot i + 1, so the string is read from slot 1; only letters are
        // placed, and every other slot stays as newDay left it.
        for (int i = 0; i < letters.size(); ++i)
            if (letters[i] != QLatin1Char('.'))
                place(day, i + 1, rudOf(letters[i]), school.roomA1);
        return day;
    }

    qint64 saved(const Day &day)
    {
        // A non-Done outcome is reported with its message but does not stop the test; with no
        // dayId the helper returns 0.
        const Outcome outcome = saveDay(*module, day);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
        return outcome.dayId.value_or(0);
    }

    // Closing invariant for a, b and c. hassegn must equal the number of stored slots holding the
    // distribution, and hresto must equal hprev minus hassegn. A save path that updates one
    // counter and not the other, or misses a slot, fails here.
    void expectCountersMatchTheSlots()
    {
        for (const Rud *rud : {&school.a, &school.b, &school.c}) {
            const Counters c = counters(*module, rud->id);
            EXPECT_EQ(c.hassegn, slotsHolding(*module, rud->id)) << "distribution " << rud->nud.toStdString();
            EXPECT_EQ(c.hresto, c.hprev - c.hassegn);
        }
    }

    School school;
    // 3 March 2025 is a Monday: the weekday text checked later is lunedì, and monday + 6 is Sunday
    // 9 March.
    const QDate monday{2025, 3, 3};
};

// The day after, Sundays skipped.
QDate nextSchoolDay(QDate date)
{
    // Only Sunday is skipped: Saturday 8 March gives Sunday 9, moved on to Monday 10, while Friday
    // gives Saturday unchanged.
    date = date.addDays(1);
    return date.dayOfWeek() == Qt::Sunday ? date.addDays(1) : date;
}

QString overPlanLine(int slot, const QString &nud, int planned, int assigned)
{
    // One line of the over-plan notice; expected notices put kOverPlanHeading first and join
    // several lines with a bare carriage return.
    return QStringLiteral("Ora %1) [%2 - M1] : Ore previste %3   -   Ore assegnate %4")
        .arg(slot)
        .arg(nud)
        .arg(planned)
        .arg(assigned);
}

} // namespace

// Every save moves each distribution's assigned hours by the slots it
// gained or lost, whatever the day held before; the remaining hours follow
// (the server computes them from the row as it was before the statement).
TEST_F(DaySaveTest, CountersFollowTheSlots)
{
    struct Case {
        const char *name;
        QString before; // empty: a new day
        QString after;  // "." empties the slot as its header label does
    };
    // Each case runs on its own school day, so before-days never collide on a date. For before
    // "AB" and after ".B", slot 1 is emptied and slot 2 keeps B, so A changes by -1 and B by 0.
    const Case cases[] = {
        {"new day, B in one slot", "", "B"},
        {"new day, A in three slots", "", "AAA"},
        {"A to A", "A", "A"},
        {"A to B", "A", "B"},
        {"A to empty", "AB", ".B"},
        {"empty to B", "A", "AB"},
        {"several at once", "AAB", "BBAA"},
        {"full day unchanged", "AAAAAABBBBBB", "AAAAAABBBBBB"},
    };
    // The plan is raised to 100 so that the plan check never refuses a case; only the counter
    // arithmetic is under test.
    setPlanned(*module, school.a.id, 100);
    setPlanned(*module, school.b.id, 100);
    // Starting the day before Monday makes the first nextSchoolDay call land on Monday itself.
    QDate date = monday.addDays(-1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        date = nextSchoolDay(date);
        // A new day is built straight from after. An existing one is built from before, saved and
        // reopened, so the second save updates a stored row.
        Day day = dayWith(c.before.isEmpty() ? c.after : c.before, date);
        if (!c.before.isEmpty()) {
            day = openDay(*module, saved(day));
            // Slots past the after string keep what before placed: "AAB" to "BBAA" overwrites
            // slots 1 to 3 and adds slot 4.
            for (int i = 0; i < c.after.size(); ++i) {
                if (c.after[i] == QLatin1Char('.'))
                    day.slot(i + 1).empty();
                else
                    place(day, i + 1, rudOf(c.after[i]), school.roomA1);
            }
        }
        // The snapshot is taken after any first save, so the expected change is after's count
        // minus before's. For "AAB" to "BBAA", A gets 2 - 2 = 0 and B gets 2 - 1 = +1.
        const Counters a = counters(*module, school.a.id), b = counters(*module, school.b.id);
        const qint64 id = saved(day);
        EXPECT_EQ(counters(*module, school.a.id).hassegn - a.hassegn,
                  c.after.count(QLatin1Char('A')) - c.before.count(QLatin1Char('A')));
        EXPECT_EQ(counters(*module, school.b.id).hassegn - b.hassegn,
                  c.after.count(QLatin1Char('B')) - c.before.count(QLatin1Char('B')));
        expectCountersMatchTheSlots();
        // Reopening by the returned id checks that each of the kSlotCount slots was stored with
        // the distribution the in-memory day held.
        const Day stored = openDay(*module, id);
        for (int n = 1; n <= kSlotCount; ++n)
            EXPECT_EQ(stored.slot(n).id_rud, day.slot(n).id_rud) << "slot " << n;
    }
}

TEST_F(DaySaveTest, PlannedHoursCountEverySlotOfTheDay)
{
    // With hassegn at 9 and the plan at 10 (the figure the notice quotes), only one more slot
    // fits.
    setAssigned(*module, school.a.id, 9);
    Day day = dayWith(QStringLiteral("AA"), monday);
    // The day has two A slots and 9 + 2 exceeds 10, so each slot gets its own line quoting the
    // hours as they stand: 10 planned, 9 assigned.
    const QString notice = kOverPlanHeading + overPlanLine(1, "1", 10, 9) + QLatin1Char('\r')
        + overPlanLine(2, "1", 10, 9);
    EXPECT_EQ(checkDay(*module, day), notice);
    // saveDay repeats the check and refuses with the very same text, writing no day.
    const Outcome refused = saveDay(*module, day);
    EXPECT_EQ(refused.kind, Outcome::Kind::Refused);
    EXPECT_EQ(refused.message, notice);
    EXPECT_EQ(dayCount(*module), 0);

    // With one slot, 9 + 1 = 10 reaches the plan exactly, which is allowed; hresto becomes 10 - 10
    // = 0.
    day.slot(2).empty();
    EXPECT_EQ(checkDay(*module, day), QString());
    saved(day);
    const Counters a = counters(*module, school.a.id);
    EXPECT_EQ(a.hassegn, 10);
    EXPECT_EQ(a.hresto, 0);
}

TEST_F(DaySaveTest, AFullDistributionSavedUnchangedKeepsItsCounters)
{
    // 8 assigned plus the day's two slots fills the plan of 10.
    setAssigned(*module, school.a.id, 8);
    const qint64 id = saved(dayWith(QStringLiteral("AA"), monday));
    EXPECT_EQ(counters(*module, school.a.id).hresto, 0);

    // Reopening and saving unchanged must not count the day's own two slots again. The check
    // passes although hresto is already 0, the same id comes back, and the counters stay at 10 and
    // 0.
    const Day opened = openDay(*module, id);
    EXPECT_EQ(checkDay(*module, opened), QString());
    EXPECT_EQ(saved(opened), id);
    const Counters a = counters(*module, school.a.id);
    EXPECT_EQ(a.hassegn, 10);
    EXPECT_EQ(a.hresto, 0);
}

// The counters may have moved between the check and the save: the save
// checks the plan again on the hours as they are when it writes.
TEST_F(DaySaveTest, PlannedHoursAreCheckedAgainWhenWriting)
{
    // 9 of 10 leaves room for exactly one slot, so our one-slot day passes checkDay.
    setAssigned(*module, school.a.id, 9);
    const Day ours = dayWith(QStringLiteral("A"), monday);
    ASSERT_EQ(checkDay(*module, ours), QString());

    // The second module stands for another workstation. Its Tuesday day uses up the last hour,
    // bringing hassegn to 10 after our check has already passed.
    auto other = secondModule();
    Day theirs = dayWith(QStringLiteral("A"), monday.addDays(1));
    ASSERT_EQ(saveDay(*other, theirs).kind, Outcome::Kind::Done);

    // Our save re-reads the counters while writing and is refused, quoting 10 assigned. dayCount
    // is 1 because only the other module's day exists.
    const Outcome outcome = saveDay(*module, ours);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
    EXPECT_EQ(outcome.message, kOverPlanHeading + overPlanLine(1, "1", 10, 10));
    EXPECT_EQ(dayCount(*module), 1);
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 10);
}

TEST_F(DaySaveTest, DaysMissingDataOrDuplicatedAreRefused)
{
    // A day 100 days on is saved first, so the duplicate-date case has a date of the same course
    // to hit.
    const QDate taken = monday.addDays(100);
    saved(dayWith(QStringLiteral("B"), taken));
    struct Case {
        const char *name;
        std::function<void(Day &)> change;
        QString notice; // empty: the day is saved
    };
    // Each change is applied to a base day with A and B in slots 1 and 2, both with room A1. An
    // empty notice means the change is allowed and the day must be saved.
    const Case cases[] = {
        {"no course", [](Day &d) { d.courseCode.clear(); d.courseId.reset(); }, kMissingData + "\rManca: Corso"},
        {"no date", [](Day &d) { d.date = QDate(); }, kMissingData + "\rManca: Data"},
        {"slot 10 without time", [](Day &d) { d.slot(10).ora.clear(); },
         kMissingData + "\rManca: Orario della 10ª ora"},
        {"no distribution at all", [](Day &d) { d.slot(1).empty(); d.slot(2).empty(); },
         kMissingData + "\rManca: almeno una Ripartizione (R.U.D.)"},
        {"no room at all",
         [](Day &d) {
             // Both placed slots lose their room, so no slot holds one; the expected notice is the
             // missing-room one, not the pairing notice.
             for (int n : {1, 2}) {
                 d.slot(n).str.clear();
                 d.slot(n).id_str.reset();
             }
         },
         kMissingData + "\rManca: almeno una Struttura/Aula"},
        {"a distribution without room", [](Day &d) { d.slot(2).str.clear(); d.slot(2).id_str.reset(); },
         kIncompletePair},
        {"a room without distribution",
         [this](Day &d) {
             // Slot 3 holds no distribution, so giving it a room leaves an unpaired room.
             d.slot(3).str = school.roomA2.name;
             d.slot(3).id_str = school.roomA2.id;
         },
         kIncompletePair},
        {"a date the course already has", [taken](Day &d) { d.date = taken; }, kDuplicateDate},
        {"a slot time in words", [](Day &d) { d.slot(3).ora = QStringLiteral("ore otto e"); },
         invalidSlotTimeNotice(3, QStringLiteral("ore otto e"))},
        {"a slot time out of the clock, in slot 12", [](Day &d) { d.slot(12).ora = QStringLiteral("25:99/26:00"); },
         invalidSlotTimeNotice(12, QStringLiteral("25:99/26:00"))},
        {"a slot time without its end", [](Day &d) { d.slot(4).ora = QStringLiteral("18:30"); },
         invalidSlotTimeNotice(4, QStringLiteral("18:30"))},
        {"a slot time ending before it starts", [](Day &d) { d.slot(4).ora = QStringLiteral("19:30/18:30"); },
         invalidSlotTimeNotice(4, QStringLiteral("19:30/18:30"))},
        {"a slot time with too many digits", [](Day &d) { d.slot(4).ora = QStringLiteral("08:00/09:000"); },
         invalidSlotTimeNotice(4, QStringLiteral("08:00/09:000"))},
        {"a unit number too long", [](Day &d) { d.slot(1).rud = QStringLiteral("1234567890123456"); },
         QStringLiteral("Ora 1: il campo R.U.D. non può superare 15 caratteri!")},
        {"slots 11 and 12 without time", [](Day &d) { d.slot(11).ora.clear(); d.slot(12).ora = "  "; }, {}},
        {"a slot with only a tutor",
         [this](Day &d) {
             // A tutor alone in slot 3 is neither a distribution nor a room, and the day is still
             // accepted.
             d.slot(3).tut = school.tutor.name;
             d.slot(3).id_tut = school.tutor.id;
         },
         {}},
    };
    // Each case gets the next calendar date from Monday, so an accepted case never lands on
    // another case's day.
    int offset = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Day day = dayWith(QStringLiteral("AB"), monday.addDays(offset++));
        c.change(day);
        EXPECT_EQ(checkDay(*module, day), c.notice);
        const int days = dayCount(*module);
        const Outcome outcome = saveDay(*module, day);
        // A refused case must leave the day count unchanged and carry exactly the check's text; an
        // accepted one adds one day.
        if (c.notice.isEmpty()) {
            EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
            EXPECT_EQ(dayCount(*module), days + 1);
        } else {
            EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
            EXPECT_EQ(outcome.message, c.notice);
            EXPECT_EQ(dayCount(*module), days);
        }
    }
    expectCountersMatchTheSlots();
}

// Another workstation placed the same trainer or room at the same hour in
// another course after this day's lists were built.
TEST_F(DaySaveTest, DoubleBookingsAreCheckedWhenWriting)
{
    struct Case {
        const char *name;
        int ourSlot;
        const Rud *ours;
        const Named *ourRoom;
        std::function<void(Slot &ours, Slot &theirs)> extra;
        QString line; // empty: no clash
    };
    // No extra assignment: only the distribution and room placed in ours meet theirs.
    auto none = [](Slot &, Slot &) {};
    // Clashes are per slot and per role. Room A2 in slot 3 on both sides clashes, but the same
    // room in slot 4 does not. Their teacher placed in our tutor role is accepted.
    const Case cases[] = {
        {"teacher", 3, &school.a, &school.roomA1, none,
         QStringLiteral("Ora 3: Docente già impegnato, in questa ora, nel corso OSS-2!")},
        {"room", 3, &school.b, &school.roomA2, none,
         QStringLiteral("Ora 3: Struttura/Aula già assegnata, in questa ora, al corso OSS-2!")},
        {"tutor", 3, &school.b, &school.roomA1,
         [this](Slot &o, Slot &t) { o.id_tut = t.id_tut = school.tutor.id; },
         QStringLiteral("Ora 3: Tutor già impegnato, in questa ora, nel corso OSS-2!")},
        {"co-teacher", 3, &school.b, &school.roomA1,
         [this](Slot &o, Slot &t) { o.id_codoc = t.id_codoc = school.codoc.id; },
         QStringLiteral("Ora 3: Co-Docente già impegnato, in questa ora, nel corso OSS-2!")},
        {"the same trainer in another role", 3, &school.b, &school.roomA1,
         [](Slot &o, Slot &t) { o.id_tut = t.id_doc; }, {}},
        {"another hour", 4, &school.a, &school.roomA2, none, {}},
    };
    // One second module serves every case; each case uses its own date, so earlier cases' OSS-2
    // days do not interfere.
    auto other = secondModule();
    int offset = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDate date = monday.addDays(offset++);
        Day ours = newDay(school.oss1, date);
        place(ours, c.ourSlot, *c.ours, *c.ourRoom);
        Day theirs = newDay(school.oss2, date);
        place(theirs, 3, school.c, school.roomA2);
        c.extra(ours.slot(c.ourSlot), theirs.slot(3));
        // The check runs before the other module saves, so it passes; only the save, which checks
        // again while writing, can see theirs.
        ASSERT_EQ(checkDay(*module, ours), QString());
        ASSERT_EQ(saveDay(*other, theirs).kind, Outcome::Kind::Done);

        const int days = dayCount(*module);
        const Outcome outcome = saveDay(*module, ours);
        if (c.line.isEmpty()) {
            EXPECT_EQ(outcome.kind, Outcome::Kind::Done) << outcome.message.toStdString();
        } else {
            EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
            // The refusal is the clash heading followed by the single line for slot 3, naming the
            // other course.
            EXPECT_EQ(outcome.message, kClashHeading + c.line);
            EXPECT_EQ(dayCount(*module), days);
        }
    }
    expectCountersMatchTheSlots();
}

// A day saved again meets the checks of its date as a new day does: a date
// that has become a holiday since, or that its course's period no longer
// covers, is refused with the date field's own words; so is a Sunday.
TEST_F(DaySaveTest, TheDateIsCheckedAgainAtEverySave)
{
    // This Monday day is the one later reopened; it is in the file before the copies are taken.
    const qint64 id = saved(dayWith(QStringLiteral("AB"), monday));
    struct Case {
        const char *name;
        QString change; // a statement run before the save; empty: none
        QVariantList params;
        bool reopened;  // the saved day, or a new one
        QDate date;
        QString notice;
    };
    const QDate sunday = monday.addDays(6);
    // Holiday rows store day and month as text, and '4' without a leading zero still matches 4
    // March. A period ending on the day itself still covers it, and a course with null dates sets
    // no limit.
    const Case cases[] = {
        {"a new day on a Sunday", {}, {}, false, sunday, sundayNotice(QStringLiteral("09/03/2025"))},
        {"a new day on a holiday", "INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('4', '03', 'Festa')",
         {}, false, monday.addDays(1), holidayNotice(QStringLiteral("04/03/2025"))},
        {"the saved day, its date a holiday since",
         "INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('03', '03', 'Patrono')", {}, true, monday,
         holidayNotice(QStringLiteral("03/03/2025"))},
        {"the saved day, its course started later since", "UPDATE f12corsi SET data_dal=? WHERE id=?",
         {monday.addDays(1), school.oss1.id}, true, monday, kOutsideCoursePeriod},
        {"the saved day, its course ended earlier since", "UPDATE f12corsi SET data_al=? WHERE id=?",
         {monday.addDays(-1), school.oss1.id}, true, monday, kOutsideCoursePeriod},
        {"the saved day, its course's last day", "UPDATE f12corsi SET data_al=? WHERE id=?",
         {monday, school.oss1.id}, true, monday, {}},
        {"the saved day, a course without dates", "UPDATE f12corsi SET data_dal=NULL, data_al=NULL WHERE id=?",
         {school.oss1.id}, true, monday, {}},
    };
    // The module lets go of the database so the file can be copied. Each case then works on its
    // own copy of that file, so one case's holiday or period change never reaches the next.
    module->disconnect();
    const QString pristine = dir.filePath(QStringLiteral("saved.fdb"));
    ASSERT_TRUE(QFile::copy(dbPath, pristine));
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("date%1.fdb").arg(++n));
        ASSERT_TRUE(QFile::copy(pristine, path));
        Tdm copy;
        // A fresh module on the copy, so the check and save read the copy's holidays and periods.
        connectModule(copy, path);
        if (!c.change.isEmpty()) {
            copy.query.run(c.change, c.params);
            copy.query.close();
        }
        // Reopened cases use the id saved above; the others build a new day with B on the case's
        // date.
        const Day day = c.reopened ? openDay(copy, id) : dayWith(QStringLiteral("B"), c.date);
        EXPECT_EQ(checkDay(copy, day), c.notice);
        const Outcome outcome = saveDay(copy, day);
        EXPECT_EQ(outcome.kind, c.notice.isEmpty() ? Outcome::Kind::Done : Outcome::Kind::Refused);
        EXPECT_EQ(outcome.message, c.notice);
        // The count is 1 from the saved day, plus 1 only when a new day was accepted; saving the
        // reopened day again adds no row.
        EXPECT_EQ(dayCount(copy), 1 + (c.notice.isEmpty() && !c.reopened ? 1 : 0));
    }
}

// A subject may have at most its daily maximum of hours in the day; no
// maximum (null or 0) is no limit.
TEST_F(DaySaveTest, ASubjectOverItsDailyMaximumIsRefused)
{
    // Subject of distribution a, whose daily maximum each case rewrites.
    const qint64 ita = school.a.mat;
    // The plan is set high so the plan check never fires and only the daily maximum decides.
    setPlanned(*module, school.a.id, 100);
    const QString overTwo = kDailyMaximumHeading
        + QStringLiteral("Materia ITA: 3 ore (1ª, 2ª, 4ª ora), oltre il massimo di 2 ore nel giorno");
    // With maximum 2, "AB.A" gives three hours of the subject (slots 1, 2 and 4, as the notice
    // lists) and is refused, while "AB.." gives two and passes. Maximum 3 lets "AB.A" pass, and 0
    // or null leave four hours unchecked.
    const struct {
        QVariant maximum;
        QString letters;
        QString notice;
    } cases[] = {
        {2, "AB.A", overTwo}, {2, "AB..", {}}, {3, "AB.A", {}}, {0, "AAAA", {}}, {QVariant(), "AAAA", {}},
    };
    QDate date = monday.addDays(-1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letters.toStdString() + " max " + c.maximum.toString().toStdString());
        module->query.run(QStringLiteral("UPDATE f04materie SET maxh=? WHERE id=?"), {c.maximum, ita});
        module->query.close();
        // Each case is saved on its own school day; the last one, with no maximum, stores "AAAA",
        // which the reopening below finds by that date.
        date = nextSchoolDay(date);
        const Day day = dayWith(c.letters, date);
        EXPECT_EQ(checkDay(*module, day).toStdString(), c.notice.toStdString());
        // Only the message is compared: empty for a saved day, the notice for a refused one.
        EXPECT_EQ(saveDay(*module, day).message.toStdString(), c.notice.toStdString());
    }

    // A day saved before the maximum was lowered is refused until it keeps it.
    Day opened = openDay(*module, select(QStringLiteral("select id from f20orario where data=?"), {date})
                                          .value(0, 0)
                                          .toLongLong());
    // Lowering the maximum to 3 after that four-hour day was saved makes its unchanged save fail,
    // because 4 exceeds 3.
    module->query.run(QStringLiteral("UPDATE f04materie SET maxh=3 WHERE id=?"), {ita});
    module->query.close();
    EXPECT_EQ(saveDay(*module, opened).message,
              kDailyMaximumHeading
                  + QStringLiteral("Materia ITA: 4 ore (1ª, 2ª, 3ª, 4ª ora), oltre il massimo di 3 ore nel giorno"));
    // Emptying slot 4 leaves 3 hours, equal to the maximum, which is allowed.
    opened.slot(4).empty();
    EXPECT_EQ(saveDay(*module, opened).kind, Outcome::Kind::Done);
    expectCountersMatchTheSlots();
}

TEST_F(DaySaveTest, TextsAreStoredAsTypedAndTimesInTheirOneForm)
{
    Day day = dayWith(QStringLiteral("A"), monday);
    // Times typed with dots, spaces or bare hours are stored in one form: "9-10" becomes
    // 09:00/10:00.
    day.slot(1).ora = QStringLiteral("8.30 - 9.30");
    day.slot(2).ora = QStringLiteral("9-10");
    // The apostrophe must come back unchanged from the stored text.
    day.slot(1).tut = QStringLiteral("D'Amico A.");
    day.slot(1).id_tut = school.tutor.id;
    // An empty time in slot 11 stays empty rather than being filled in.
    day.slot(11).ora.clear();
    const Day stored = openDay(*module, saved(day));
    EXPECT_EQ(stored.slot(1).ora, QStringLiteral("08:30/09:30"));
    EXPECT_EQ(stored.slot(2).ora, QStringLiteral("09:00/10:00"));
    EXPECT_EQ(stored.slot(1).tut, QStringLiteral("D'Amico A."));
    EXPECT_EQ(stored.slot(1).id_tut, Id(school.tutor.id));
    EXPECT_EQ(stored.slot(11).ora, QString());
    // Slot 5 was never placed, so its unit text and room id come back empty.
    EXPECT_EQ(stored.slot(5).rud, QString());
    EXPECT_EQ(stored.slot(5).id_str, Id());
    // The weekday text is derived from the date.
    EXPECT_EQ(stored.weekday, QStringLiteral("lunedì"));
    // Only one day exists, so the first f20orario row is this day's; its cr column holds a
    // carriage return and line feed.
    const fb::Rows row = select(QStringLiteral("select cr from f20orario"));
    EXPECT_EQ(row.value(0, 0).toString(), QStringLiteral("\r\n"));
}

// A duplicate that slipped past the check is refused by the unique index
// and reported with the same notice, not the server's text.
TEST_F(DaySaveTest, TheUniqueIndexRefusalIsTheDuplicateNotice)
{
    saved(dayWith(QStringLiteral("A"), monday));
    try {
        // The insert bypasses saveDay's checks, so only the unique index on date and course can
        // stop it.
        module->query.run(QStringLiteral("INSERT INTO f20orario (data, id_cor) VALUES (?, ?)"), {monday, school.oss1.id});
        FAIL() << "the unique index let a second day in";
    } catch (const fb::Error &e) {
        module->query.rollback();
        // outcomeOf turns the server's unique-index error into a refusal with kDuplicateDate
        // instead of the server's message.
        const Outcome outcome = outcomeOf(e);
        EXPECT_EQ(outcome.kind, Outcome::Kind::Refused);
        EXPECT_EQ(outcome.message, kDuplicateDate);
    }
}

// A distribution held by another workstation (open on its page) stops the
// save at the counters: nothing of the save remains.
TEST_F(DaySaveTest, AFailureAtTheCountersWritesNothing)
{
    const qint64 id = saved(dayWith(QStringLiteral("A"), monday));
    auto other = secondModule();
    // The second module holds b's row in f13rip_ud, as its page would while open.
    ASSERT_TRUE(other->blocca(1, QStringLiteral("f13rip_ud"), school.b.id));
    const QString held =
        kOperationFailed + QStringLiteral("La ripartizione [2 - M1] è bloccata da un altro utente: riprovare più tardi!");

    Day opened = openDay(*module, id);
    // Putting B in slot 1 and A in slot 2 makes the save touch b's counters, where it meets the
    // other workstation's hold.
    place(opened, 1, school.b, school.roomA1);
    place(opened, 2, school.a, school.roomA1);
    Outcome outcome = saveDay(*module, opened);
    // The result is Failed, not Locked: the day itself is free, and the message names the held
    // distribution.
    EXPECT_EQ(outcome.kind, Outcome::Kind::Failed);
    EXPECT_EQ(outcome.message, held);
    EXPECT_TRUE(module->bloccato(1)); // the day stays this workstation's, as before the save
    // The stored day keeps A in slot 1 and nothing in slot 2, so nothing of the failed save
    // remains in the day rows.
    EXPECT_EQ(openDay(*module, id).slot(1).id_rud, Id(school.a.id));
    EXPECT_EQ(openDay(*module, id).slot(2).id_rud, Id());

    // A new day with B fails the same way: no day row is added, and hassegn stays 1 for a and 0
    // for b.
    outcome = saveDay(*module, dayWith(QStringLiteral("AB"), monday.addDays(1)));
    EXPECT_EQ(outcome.kind, Outcome::Kind::Failed);
    EXPECT_EQ(dayCount(*module), 1);
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 1);
    EXPECT_EQ(counters(*module, school.b.id).hassegn, 0);

    // Once the other workstation lets go, the same opened day saves.
    other->fine_blocco(QStringLiteral("1"));
    saved(opened);
    expectCountersMatchTheSlots();
}

TEST_F(DaySaveTest, ADayAnotherWorkstationHoldsIsNotWritten)
{
    const qint64 id = saved(dayWith(QStringLiteral("A"), monday));
    auto other = secondModule();
    // The other workstation holds the day row itself, so both save and delete answer Locked and
    // leave slot 1 as A.
    ASSERT_TRUE(other->blocca(1, QStringLiteral("f20orario"), id));
    Day opened = openDay(*module, id);
    place(opened, 1, school.b, school.roomA1);
    EXPECT_EQ(saveDay(*module, opened).kind, Outcome::Kind::Locked);
    EXPECT_EQ(deleteDay(*module, opened).kind, Outcome::Kind::Locked);
    EXPECT_EQ(openDay(*module, id).slot(1).id_rud, Id(school.a.id));
    expectCountersMatchTheSlots();

    // This workstation's own lock on the day it saves is no obstacle.
    other->fine_blocco(QStringLiteral("1"));
    // After the other releases, this module takes the lock itself; the save succeeds, and
    // afterwards bloccato(1) is false.
    ASSERT_TRUE(module->blocca(1, QStringLiteral("f20orario"), id));
    EXPECT_EQ(saved(opened), id);
    EXPECT_FALSE(module->bloccato(1));
    expectCountersMatchTheSlots();
}

TEST_F(DaySaveTest, DeleteGivesBackTheHoursStoredInTheRow)
{
    // "ABA" puts two hours on a and one on b.
    const qint64 id = saved(dayWith(QStringLiteral("ABA"), monday));
    ASSERT_TRUE(module->blocca(1, QStringLiteral("f20orario"), id));
    Day opened = openDay(*module, id);
    opened.slot(2).empty();
    // The form's copy loses slot 2 entirely, including id_rud_caricato, yet b's hour is still
    // given back: delete takes the hours from the stored row.
    opened.slot(2).id_rud_caricato.reset(); // whatever the form kept
    EXPECT_EQ(deleteDay(*module, opened).kind, Outcome::Kind::Done);
    EXPECT_EQ(dayCount(*module), 0);
    EXPECT_EQ(counters(*module, school.a.id).hassegn, 0);
    EXPECT_EQ(counters(*module, school.b.id).hassegn, 0);
    expectCountersMatchTheSlots();

    // A second delete finds no row and is refused with kDayGone; a day never saved gets
    // kNoDayToDelete.
    const Outcome again = deleteDay(*module, opened);
    EXPECT_EQ(again.kind, Outcome::Kind::Refused);
    EXPECT_EQ(again.message, kDayGone);
    EXPECT_EQ(deleteDay(*module, newDay(school.oss1, monday)).message, kNoDayToDelete);
}

// The connection dies under the save: it fails with the server's text and
// the database keeps nothing of it.
TEST_F(DaySaveTest, ALostConnectionFailsCleanly)
{
    const qint64 id = saved(dayWith(QStringLiteral("A"), monday));
    Day opened = openDay(*module, id);
    place(opened, 1, school.b, school.roomA1);
    // This module's own attachment id is read through its connection, so the second module can
    // remove that attachment.
    const qint64 attachment = select(QStringLiteral("select current_connection from rdb$database")).value(0, 0).toLongLong();
    auto other = secondModule();
    // Deleting from Firebird's mon$attachments ends the first module's connection on the server.
    other->query.run(QStringLiteral("DELETE FROM mon$attachments WHERE mon$attachment_id=?"), {attachment});
    other->query.close();

    const Outcome outcome = saveDay(*module, opened);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Failed);
    // Only the kOperationFailed prefix is fixed; the rest is the server's text.
    EXPECT_TRUE(outcome.message.startsWith(kOperationFailed));
    // Reads go through the second module. The stored day and both counters are as they were before
    // the save.
    EXPECT_EQ(openDay(*other, id).slot(1).id_rud, Id(school.a.id));
    EXPECT_EQ(counters(*other, school.a.id).hassegn, 1);
    EXPECT_EQ(counters(*other, school.b.id).hassegn, 0);
}
