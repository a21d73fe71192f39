/*
 * Exercises lessonViolations. It reads a PlanningFacts of saved lesson slots, holidays, subject
 * limits, daily maxima and trainer and room calendars, and returns one Violation per broken rule,
 * giving the day, slot, kind of clash and wording. Helpers build a full lesson of course 1 on a
 * Tuesday and calendar or limit rows that close a single slot. Each test adds facts and reads the
 * violations back. Together the tests fix which facts count, how often a clash is told and on
 * which day, which lessons a LessonScope takes in, and how a ChangeFilter narrows the result to
 * what one saved change concerns.
 */
#include "LessonChecks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace timetable;
using namespace timetable::rules;

namespace {

// A Tuesday; lessons of course 1 (OSS-1) in slot 3 with teacher 10, room
// 20, tutor 30, co-teacher 40 and subject 50.
const QDate kTuesday(2027, 3, 16);
// Two weeks before kTuesday, so lessons on kTuesday lie ahead of today and are in scope.
const QDate kToday(2027, 3, 1);
// Each role gets its own id, so a row meant for one role cannot match another by chance.
constexpr qint64 kCourse = 1, kOther = 2, kTeacher = 10, kRoom = 20, kTutor = 30, kCoTeacher = 40, kSubject = 50;

// Only the weekday name the rules match on is set. The tests use Tuesdays and one Sunday, and any
// date that is not a Sunday is named martedì.
SavedSlot lesson(qint64 dayId, qint64 course, const QString &code, QDate date, int slot)
{
    SavedSlot s;
    s.dayId = dayId;
    s.courseId = course;
    s.courseCode = code;
    s.date = date;
    s.weekday = date.dayOfWeek() == Qt::Sunday ? QStringLiteral("domenica") : QStringLiteral("martedì");
    s.slot = slot;
    return s;
}

// Every role is filled so that each rule has something to fire on; callers pass day 5 as its id.
SavedSlot fullLesson(qint64 dayId, QDate date = kTuesday)
{
    SavedSlot s = lesson(dayId, kCourse, QStringLiteral("OSS-1"), date, 3);
    s.subjectId = kSubject;
    s.subjectCode = QStringLiteral("ING");
    s.teacherId = kTeacher;
    s.teacherName = QStringLiteral("ROSSI MARIO");
    s.roomId = kRoom;
    s.roomCode = QStringLiteral("LAB1");
    s.tutorId = kTutor;
    s.tutorName = QStringLiteral("BIANCHI ANNA");
    s.coTeacherId = kCoTeacher;
    s.coTeacherName = QStringLiteral("VERDI LUCA");
    return s;
}

// Another course's day (OSS-2, saved earlier) holding one id in one role.
SavedSlot otherCourseHolding(Id SavedSlot::*role, qint64 id, int slot = 3)
{
    // Day id 1 is below the full lesson's 5, which is what makes this the day saved earlier.
    SavedSlot s = lesson(1, kOther, QStringLiteral("OSS-2"), kTuesday, slot);
    // The pointer to member sets only the chosen role and leaves the others empty.
    s.*role = id;
    return s;
}

// A weekly row closes one slot on one weekday, while a dated row closes one slot on one date.
CalendarRow weekly(qint64 owner, const QString &weekday, int slot)
{
    CalendarRow r;
    r.ownerId = owner;
    r.weekday = weekday;
    r.closed.set(std::size_t(slot));
    return r;
}

CalendarRow dated(qint64 owner, QDate date, int slot)
{
    CalendarRow r;
    r.ownerId = owner;
    r.date = date;
    r.closed.set(std::size_t(slot));
    return r;
}

// A limit row bars the subject for the course in one slot of a weekday.
LimitRow limit(qint64 course, qint64 subject, const QString &weekday, int slot)
{
    LimitRow r;
    r.courseId = course;
    r.subjectId = subject;
    r.weekday = weekday;
    r.closed.set(std::size_t(slot));
    return r;
}

// The false leaves out lessons dated before today, as the scope test shows.
const LessonScope kFromToday{kToday, false};

} // namespace

// Each rule, broken by one fact added to a sound lesson, gives exactly one
// violation with its wording; the same fact a little off gives none.
TEST(LessonChecksTest, EachRuleFoundAndNearMissesSound)
{
    using Setup = std::function<void(PlanningFacts &)>;
    // Slot 0 is how a day-wide rule such as a holiday is told; -1 means no violation is expected.
    const struct {
        const char *why;
        Setup setup;
        int slot; // -1: nothing expected
        Clash clash;
        const char *what;
    } cases[] = {
        {"holiday", [](PlanningFacts &f) { f.addHoliday(16, 3, QStringLiteral("Patrono")); }, 0, Clash::Holiday,
         "Giorno festivo (Patrono)"},
        {"subject limit", [](PlanningFacts &f) { f.addLimit(limit(kCourse, kSubject, QStringLiteral("martedì"), 3)); },
         3, Clash::SubjectLimit, "Materia esclusa per il corso il martedì (ING)"},
        {"teacher closed on Tuesdays",
         [](PlanningFacts &f) { f.addTrainerCalendar(weekly(kTeacher, QStringLiteral("martedì"), 3)); }, 3,
         Clash::TeacherUnavailable, "Formatore non disponibile il martedì (ROSSI MARIO)"},
        {"tutor closed that date", [](PlanningFacts &f) { f.addTrainerCalendar(dated(kTutor, kTuesday, 3)); }, 3,
         Clash::TutorUnavailable, "Formatore non disponibile il 16/03/2027 (BIANCHI ANNA)"},
        {"co-teacher closed on Tuesdays",
         [](PlanningFacts &f) { f.addTrainerCalendar(weekly(kCoTeacher, QStringLiteral("martedì"), 3)); }, 3,
         Clash::CoTeacherUnavailable, "Formatore non disponibile il martedì (VERDI LUCA)"},
        {"room closed that date", [](PlanningFacts &f) { f.addRoomCalendar(dated(kRoom, kTuesday, 3)); }, 3,
         Clash::RoomUnavailable, "Aula non disponibile il 16/03/2027 (LAB1)"},
        {"teacher busy in another course",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::teacherId, kTeacher)); }, 3,
         Clash::TeacherBusy, "Formatore già impegnato nel corso OSS-2 (ROSSI MARIO)"},
        {"room taken by another course",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::roomId, kRoom)); }, 3, Clash::RoomTaken,
         "Aula già assegnata al corso OSS-2 (LAB1)"},
        {"tutor taken by another course",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::tutorId, kTutor)); }, 3,
         Clash::TutorTaken, "Tutor già impegnato nel corso OSS-2 (BIANCHI ANNA)"},
        {"co-teacher taken by another course",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::coTeacherId, kCoTeacher)); }, 3,
         Clash::CoTeacherTaken, "Co-docente già impegnato nel corso OSS-2 (VERDI LUCA)"},
        {"subject beyond its daily maximum",
         [](PlanningFacts &f) {
             // With a maximum of 1 and the full lesson in slot 3, a second ING lesson in slot 4 of
             // day 5 is the one beyond the maximum, so the violation lands on slot 4.
             f.addDailyMaximum(kSubject, 1);
             SavedSlot again = lesson(5, kCourse, QStringLiteral("OSS-1"), kTuesday, 4);
             again.subjectId = kSubject;
             again.subjectCode = QStringLiteral("ING");
             f.addSavedSlot(again);
         },
         4, Clash::DailyMaximum, "Materia oltre il massimo di 1 ore nel giorno (ING)"},
        // Near misses: nothing.
        {"holiday the day after", [](PlanningFacts &f) { f.addHoliday(17, 3, QStringLiteral("X")); }, -1, {}, ""},
        {"subject at its daily maximum, not beyond", [](PlanningFacts &f) { f.addDailyMaximum(kSubject, 1); }, -1, {},
         ""},
        {"limit in another slot",
         [](PlanningFacts &f) { f.addLimit(limit(kCourse, kSubject, QStringLiteral("martedì"), 4)); }, -1, {}, ""},
        {"limit on another weekday",
         [](PlanningFacts &f) { f.addLimit(limit(kCourse, kSubject, QStringLiteral("lunedì"), 3)); }, -1, {}, ""},
        {"limit of another course",
         [](PlanningFacts &f) { f.addLimit(limit(kOther, kSubject, QStringLiteral("martedì"), 3)); }, -1, {}, ""},
        {"teacher closed on another date",
         [](PlanningFacts &f) { f.addTrainerCalendar(dated(kTeacher, kTuesday.addDays(7), 3)); }, -1, {}, ""},
        {"room's calendar row for the teacher's id",
         [](PlanningFacts &f) { f.addRoomCalendar(weekly(kTeacher, QStringLiteral("martedì"), 3)); }, -1, {}, ""},
        {"another course holds the teacher in slot 4",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::teacherId, kTeacher, 4)); }, -1, {},
         ""},
        {"the teacher is another course's tutor",
         [](PlanningFacts &f) { f.addSavedSlot(otherCourseHolding(&SavedSlot::tutorId, kTeacher)); }, -1, {}, ""},
    };
    // Each case starts from facts holding only the full lesson on day 5, so the one violation
    // found comes from the case's own fact.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        PlanningFacts facts;
        facts.addSavedSlot(fullLesson(5));
        c.setup(facts);
        const auto found = lessonViolations(facts, kFromToday);
        if (c.slot < 0) {
            // The message is streamed only when the check fails, so front() is read only when
            // found holds something.
            EXPECT_TRUE(found.empty()) << found.front().what.toStdString();
            continue;
        }
        // ASSERT stops the case on a wrong count before found[0] is read.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].dayId, 5);
        EXPECT_EQ(found[0].courseCode, QStringLiteral("OSS-1"));
        EXPECT_EQ(found[0].slot, c.slot);
        EXPECT_EQ(found[0].clash, c.clash);
        EXPECT_EQ(found[0].what, QString::fromUtf8(c.what));
    }
}

// A day on a Sunday or a holiday is told once, however many lessons it holds.
TEST(LessonChecksTest, SundayAndHolidayToldOncePerDay)
{
    // 21 March 2027 is the Sunday after kTuesday and is also made a holiday, so the day breaks two
    // day-wide rules.
    PlanningFacts facts;
    const QDate sunday(2027, 3, 21);
    facts.addHoliday(21, 3, QStringLiteral("Primavera"));
    // There are three lessons on day 7, yet only one Sunday and one holiday violation come back,
    // Sunday first, with the holiday told on slot 0.
    for (int slot = 1; slot <= 3; ++slot) {
        SavedSlot s = lesson(7, kCourse, QStringLiteral("OSS-1"), sunday, slot);
        s.teacherId = kTeacher;
        facts.addSavedSlot(s);
    }
    const auto found = lessonViolations(facts, kFromToday);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].clash, Clash::Sunday);
    EXPECT_EQ(found[0].what, QStringLiteral("Domenica"));
    EXPECT_EQ(found[1].clash, Clash::Holiday);
    EXPECT_EQ(found[1].slot, 0);
}

// Past lessons are history unless asked for; inactive courses are never
// checked, though their days still hold what they hold.
TEST(LessonChecksTest, ScopeOfTheLessonsChecked)
{
    PlanningFacts facts;
    // The room is closed in slot 3 every Tuesday, so each of the three lessons below breaks this
    // one rule.
    facts.addRoomCalendar(weekly(kRoom, QStringLiteral("martedì"), 3));
    // 16 February, before kToday.
    facts.addSavedSlot(fullLesson(1, kTuesday.addDays(-28))); // before today
    facts.addSavedSlot(fullLesson(2));
    // A week ahead of kTuesday, but its course is inactive.
    SavedSlot inactive = fullLesson(3, kTuesday.addDays(7));
    inactive.courseActive = false;
    facts.addSavedSlot(inactive);

    auto days = [&facts](LessonScope scope) {
        QList<qint64> ids;
        for (const Violation &v : lessonViolations(facts, scope))
            ids << v.dayId;
        return ids;
    };
    EXPECT_EQ(days(kFromToday), (QList<qint64>{2}));
    // When past lessons are asked for, day 1 joins; day 3 is left out in both scopes.
    EXPECT_EQ(days({kToday, true}), (QList<qint64>{1, 2}));
}

// Two courses holding one room in one slot are one clash: told on the day
// saved later, naming the other course; a course out of scope still
// clashes with the one in scope.
TEST(LessonChecksTest, ClashBetweenTwoCoursesToldOnce)
{
    // Both lessons hold the same room on the same date and slot; day 3 is the one saved earlier.
    SavedSlot first = lesson(3, kOther, QStringLiteral("OSS-2"), kTuesday, 3);
    first.roomId = kRoom;
    SavedSlot later = lesson(8, kCourse, QStringLiteral("OSS-1"), kTuesday, 3);
    later.roomId = kRoom;

    PlanningFacts both;
    both.addSavedSlot(first);
    both.addSavedSlot(later);
    // One clash, told on day 8, the later day, naming OSS-2; no code follows in brackets because
    // these lessons carry no room code.
    auto found = lessonViolations(both, kFromToday);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dayId, 8);
    EXPECT_EQ(found[0].what, QStringLiteral("Aula già assegnata al corso OSS-2"));

    PlanningFacts laterInactive;
    laterInactive.addSavedSlot(first);
    // Once the later course is inactive, the clash moves to day 3 and names OSS-1, since a course
    // out of scope still holds its room.
    later.courseActive = false;
    laterInactive.addSavedSlot(later);
    found = lessonViolations(laterInactive, kFromToday);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dayId, 3);
    EXPECT_EQ(found[0].what, QStringLiteral("Aula già assegnata al corso OSS-1"));
}

// After a change is saved, only what that change breaks is shown.
TEST(LessonChecksTest, FilterKeepsWhatTheChangeConcerns)
{
    // Nine violations in all: holiday 2, subject limit 2, tutor closed 1, trainer 11 closed 1,
    // room closed 2, and the room held twice 1.
    PlanningFacts facts;
    facts.addSavedSlot(fullLesson(5));
    // Course 2's day 1 also holds the room in slot 3, with teacher 11 and subject 51, so most
    // facts below hit both days.
    SavedSlot sameRoom = otherCourseHolding(&SavedSlot::roomId, kRoom);
    sameRoom.teacherId = 11;
    sameRoom.subjectId = 51;
    facts.addSavedSlot(sameRoom);
    facts.addHoliday(16, 3, QStringLiteral("Patrono"));
    facts.addLimit(limit(kCourse, kSubject, QStringLiteral("martedì"), 3));
    facts.addLimit(limit(kOther, 51, QStringLiteral("martedì"), 3));
    facts.addTrainerCalendar(weekly(kTutor, QStringLiteral("martedì"), 3));
    facts.addTrainerCalendar(weekly(11, QStringLiteral("martedì"), 3));
    facts.addRoomCalendar(weekly(kRoom, QStringLiteral("martedì"), 3));

    auto clashes = [&facts](const ChangeFilter &filter) {
        QList<std::pair<qint64, Clash>> result;
        for (const Violation &v : lessonViolations(facts, kFromToday, filter))
            result.append({v.dayId, v.clash});
        return result;
    };
    using L = QList<std::pair<qint64, Clash>>;
    // The filter takes day and month: one for 16 March picks the lessons of both days, and one for
    // 16 April picks none.
    EXPECT_EQ(clashes(ChangeFilter::holiday(16, 3)), (L{{5, Clash::Holiday}, {1, Clash::Holiday}}));
    EXPECT_EQ(clashes(ChangeFilter::holiday(16, 4)), L{});
    EXPECT_EQ(clashes(ChangeFilter::trainerCalendar(kTutor)), (L{{5, Clash::TutorUnavailable}}));
    // Trainer 11 is the teacher on day 1, so the clash there is TeacherUnavailable.
    EXPECT_EQ(clashes(ChangeFilter::trainerCalendar(11)), (L{{1, Clash::TeacherUnavailable}}));
    EXPECT_EQ(clashes(ChangeFilter::roomCalendar(kRoom)),
              (L{{5, Clash::RoomUnavailable}, {1, Clash::RoomUnavailable}}));
    EXPECT_EQ(clashes(ChangeFilter::limit(kCourse, kSubject)), (L{{5, Clash::SubjectLimit}}));
    // The limit on subject 51 belongs to course 2, so a filter on course 1 with subject 51 matches
    // nothing.
    EXPECT_EQ(clashes(ChangeFilter::limit(kCourse, 51)), L{});
    // The sweeping check sees all of them, and the room held twice.
    EXPECT_EQ(lessonViolations(facts, kFromToday).size(), 9u);
}

// A subject over its daily maximum: each of its slots beyond the maximum,
// in slot order, in its own day only; no maximum (null or 0) is no limit.
TEST(LessonChecksTest, DailyMaximumCountedPerDay)
{
    // Day 5 of course 1 holds the subject in slots 1, 2, 5 and 7, and day 6 of course 2 holds it
    // in slots 1 and 2.
    auto facts = [](const QVariant &maximum) {
        PlanningFacts f;
        f.addDailyMaximum(kSubject, maximum);
        for (const int slot : {1, 2, 5, 7}) {
            SavedSlot s = lesson(5, kCourse, QStringLiteral("OSS-1"), kTuesday, slot);
            s.subjectId = kSubject;
            f.addSavedSlot(s);
        }
        // Two hours of the subject in another course's day: within the maximum there.
        for (const int slot : {1, 2}) {
            SavedSlot s = lesson(6, kOther, QStringLiteral("OSS-2"), kTuesday, slot);
            s.subjectId = kSubject;
            f.addSavedSlot(s);
        }
        return f;
    };
    auto at = [](const std::vector<Violation> &found) {
        QList<std::pair<qint64, int>> result;
        for (const Violation &v : found)
            result.append({v.dayId, v.slot});
        return result;
    };
    using L = QList<std::pair<qint64, int>>;
    // With a maximum of 2, slots 1 and 2 of day 5 are within it and slots 5 and 7 are beyond it;
    // day 6's two slots stay within.
    const PlanningFacts two = facts(2);
    EXPECT_EQ(at(lessonViolations(two, kFromToday)), (L{{5, 5}, {5, 7}}));
    EXPECT_EQ(lessonViolations(two, kFromToday).front().what, QStringLiteral("Materia oltre il massimo di 2 ore nel giorno"));
    // A daily-maximum filter for the subject keeps both violations, while a filter for another
    // subject, or a limit filter, keeps none.
    EXPECT_EQ(at(lessonViolations(two, kFromToday, ChangeFilter::dailyMaximum(kSubject))), (L{{5, 5}, {5, 7}}));
    EXPECT_EQ(at(lessonViolations(two, kFromToday, ChangeFilter::dailyMaximum(kSubject + 1))), L{});
    EXPECT_EQ(at(lessonViolations(two, kFromToday, ChangeFilter::limit(kCourse, kSubject))), L{});
    // A null maximum and a zero maximum both mean no limit.
    for (const QVariant &none : {QVariant(), QVariant(0)})
        EXPECT_EQ(at(lessonViolations(facts(none), kFromToday)), L{}) << none.toString().toStdString();
}
