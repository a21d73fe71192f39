// The reasons something cannot go into a slot: one small set of facts and
// a table of cases, one row per reason (and rows where nothing stands in
// the way, or two reasons at once), checking the kinds, the exact texts
// and whether the candidate leaves its list.

#include "SlotRules.h"

#include <gtest/gtest.h>
#include <functional>
#include <tuple>

using namespace timetable;
using namespace timetable::rules;

namespace {

// The date every context, saved slot and dated calendar row of the facts points at, unless a case
// passes another.
const QDate kDay{2027, 3, 16}; // a Tuesday
// Weekday text given to every context and weekly row, so the weekly rows for Tuesday match kDay.
const QString kTuesday = QStringLiteral("martedì");
// kSavedDay is the dayId of every saved slot of kCourse in facts(); onScreen puts it on the
// context when the day is reopened.
constexpr qint64 kCourse = 1, kOther = 2, kSavedDay = 7;

// Subject 41 is excluded on Tuesdays in slot 3; subject 42 may have 2
// hours a day and this course's saved day (id 7) holds it in slots 5 and
// 6; trainer 51 is away every Tuesday in slot 3 and trainer 52 on the day
// itself; trainer 53 teaches in the other course and 54 in this one; room
// 60 is closed on Tuesdays in slot 3, room 61 is taken by the other course
// and 62 by this one; 70 is the other course's tutor and 71 its co-teacher
// (all in slot 3, 54 in 4).
PlanningFacts facts()
{
    // The holiday has a day and month but no year, so the cases on 25/12/2027 and 25/12/2022 both
    // find it.
    PlanningFacts f;
    f.addHoliday(25, 12, QStringLiteral("Natale"));
    // Only slot 3 is set, and the same mask is shared by the weekly and the dated rows below.
    SlotMask third;
    third.set(3);
    // An empty date makes this a weekly row, matched by weekday alone, which the "trainer away
    // every Tuesday" case relies on.
    f.addTrainerCalendar({1, 51, {}, kTuesday, third});
    f.addTrainerCalendar({2, 52, kDay, kTuesday, third});
    // A row for the next day in slot 4: the "trainer away on another date" case asks about slot 4
    // of kDay and expects nothing.
    f.addTrainerCalendar({3, 52, kDay.addDays(1), QStringLiteral("mercoledì"), SlotMask().set(4)});
    f.addRoomCalendar({4, 60, {}, kTuesday, third});
    // The limit belongs to kCourse only, so the same subject and slot asked for by kOther gives no
    // reason.
    f.addLimit({5, kCourse, 41, kTuesday, third});
    f.addDailyMaximum(42, 2);
    // A null maximum: the "subject without a maximum" case expects no reason.
    f.addDailyMaximum(43, QVariant()); // no maximum

    // Fills the fields each saved slot shares and lets fill set its people, room or subject. Only
    // kCourse's slots get kSavedDay as dayId, so only they are the day that onScreen reopens,
    // while kOther's slots go to day 8.
    auto saved = [&](qint64 course, int slot, auto fill) {
        SavedSlot s;
        s.dayId = course == kCourse ? kSavedDay : 8;
        s.courseId = course;
        s.courseCode = course == kCourse ? QStringLiteral("OSS-1") : QStringLiteral("OSS-2");
        s.date = kDay;
        s.weekday = kTuesday;
        s.slot = slot;
        fill(s);
        f.addSavedSlot(s);
    };
    // The other course in slot 3 holds teacher 53, room 61, tutor 70 and co-teacher 71, which the
    // busy and taken cases hit.
    saved(kOther, 3, [](SavedSlot &s) {
        s.teacherId = 53;
        s.roomId = 61;
        s.tutorId = 70;
        s.coTeacherId = 71;
    });
    // Rows of the asking course itself: room 62 and teacher 54 are expected to raise nothing.
    saved(kCourse, 3, [](SavedSlot &s) { s.roomId = 62; });
    saved(kCourse, 4, [](SavedSlot &s) { s.teacherId = 54; });
    // Slots 5 and 6 together hold the 2 hours that subject 42 may have, so a third hour in the
    // saved day reaches its maximum.
    saved(kCourse, 5, [](SavedSlot &s) { s.subjectId = 42; });
    saved(kCourse, 6, [](SavedSlot &s) { s.subjectId = 42; });
    return f;
}

// A distribution of the course with hours left over the first half of 2027.
DistributionFacts distribution(std::function<void(DistributionFacts &)> change = {})
{
    // The defaults give a period from 01/01 to 30/06/2027 that brackets kDay, and 10 planned hours
    // with 2 assigned, so 8 are left.
    DistributionFacts d;
    // Id 9 is what the on-screen cases place and load, so those slots count toward this
    // distribution's hours.
    d.id = 9;
    d.courseId = kCourse;
    d.subjectId = 40;
    d.trainerId = 50;
    d.dal = QDate(2027, 1, 1);
    d.al = QDate(2027, 6, 30);
    d.hprev = 10;
    d.hassegn = 2;
    // Runs after the defaults, so each case overrides only the field it tests.
    if (change)
        change(d);
    return d;
}

// A context with an empty day on screen: no dayId and no slots placed or loaded.
SlotContext at(int slot, QDate date = kDay)
{
    return {kCourse, date, kTuesday, slot, {}};
}

// Slot n of a day on screen: `opened` is the saved day reopened (its
// stored slots `loaded`), `placed` what the slots hold now; each is a list
// of (slot, distribution, subject).
using Placed = QList<std::tuple<int, qint64, qint64>>;
// course lets the "new day" case ask as kOther, so kCourse's stored hours of subject 42 don't
// count and only the two unsaved ones do.
SlotContext onScreen(int slot, bool opened, const Placed &loaded, const Placed &placed, qint64 course = kCourse)
{
    SlotContext c{course, kDay, kTuesday, slot, {}};
    if (opened)
        c.day.dayId = kSavedDay;
    // Slot n goes to index n - 1. Only the distribution of a loaded entry is stored; its subject
    // is ignored.
    for (const auto &[n, distribution, subject] : loaded)
        c.day.loaded[std::size_t(n - 1)] = distribution;
    for (const auto &[n, distribution, subject] : placed) {
        c.day.distributions[std::size_t(n - 1)] = distribution;
        c.day.subjects[std::size_t(n - 1)] = subject;
    }
    return c;
}

// One table row: reasons runs one rule on the facts, expected lists kind and text in the order the
// rule must give them, and hidden is what hidden() must return for the findings.
struct Case {
    const char *name;
    std::function<QList<Finding>(const PlanningFacts &)> reasons;
    QList<QPair<Reason, QString>> expected;
    bool hidden;
};

// "reason number: text", readable in a failure message.
std::vector<std::string> described(const QList<QPair<Reason, QString>> &findings)
{
    // The pairs become strings, so a failed EXPECT_EQ prints both lists; they are compared element
    // by element, so order counts.
    std::vector<std::string> lines;
    for (const auto &[reason, text] : findings)
        lines.push_back(std::to_string(int(reason)) + ": " + text.toStdString());
    return lines;
}

} // namespace

TEST(SlotRulesTest, EachReasonWithItsText)
{
    const PlanningFacts f = facts();
    // Returns a case function asking about the default distribution, changed by change, in slot n
    // of date; everything is captured by value because the function runs later, in the loop.
    auto dist = [](int slot, std::function<void(DistributionFacts &)> change = {}, QDate date = kDay) {
        return [=](const PlanningFacts &p) { return distributionReasons(p, at(slot, date), distribution(change)); };
    };
    // A distribution of the given subject, course and assigned hours in slot
    // n of a day on screen.
    auto onScreenDist = [](int slot, bool opened, Placed loaded, Placed placed, qint64 subject,
                           qint64 course = kCourse, qint64 assigned = 2) {
        // The lists are copied into the closure; the inner lambda may capture by reference because
        // distribution() calls it at once.
        return [=](const PlanningFacts &p) {
            return distributionReasons(p, onScreen(slot, opened, loaded, placed, course),
                                       distribution([&](auto &d) {
                                           d.subjectId = subject;
                                           d.courseId = course;
                                           d.hassegn = assigned;
                                       }));
        };
    };
    // Room, tutor and co-teacher are all asked about slot 3 of kDay, where the facts put their
    // rows.
    auto room = [](qint64 id) { return [=](const PlanningFacts &p) { return roomReasons(p, at(3), id); }; };
    auto tutor = [](qint64 id) { return [=](const PlanningFacts &p) { return tutorReasons(p, at(3), id); }; };
    auto coTeacher = [](qint64 id) { return [=](const PlanningFacts &p) { return coTeacherReasons(p, at(3), id); }; };
    auto day = [](QDate date) { return [=](const PlanningFacts &p) { return dayReasons(p, date); }; };

    // The period bounds are inclusive, since a start or an end on kDay gives nothing. For hours, a
    // slot loaded and still placed with distribution 9 at the asked slot is not counted: 10
    // assigned gives nothing at slot 4. At slot 3 the same slot gives 10 of 10. Two unsaved slots
    // added to 8 assigned also give 10 of 10.
    const QList<Case> cases{
        {"free distribution", dist(3), {}, false},
        {"period starts on the date", dist(3, [](auto &d) { d.dal = kDay; }), {}, false},
        {"period ends on the date", dist(3, [](auto &d) { d.al = kDay; }), {}, false},
        {"hours all placed", dist(3, [](auto &d) { d.hassegn = 10; }),
         {{Reason::HoursPlaced, "Ore già tutte assegnate (10 su 10)"}}, true},
        {"hours not set", dist(3, [](auto &d) { d.hassegn.reset(); }),
         {{Reason::HoursPlaced, "Ore della ripartizione non impostate"}}, true},
        {"no dates", dist(3, [](auto &d) { d.al = QDate(); }), {{Reason::NoPeriod, "Ripartizione senza date"}}, true},
        {"after the period", dist(3, [](auto &d) { d.al = kDay.addDays(-1); }),
         {{Reason::OutsidePeriod, "Data fuori dal periodo della ripartizione (dal 01/01/2027 al 15/03/2027)"}}, true},
        {"subject limit", dist(3, [](auto &d) { d.subjectId = 41; }),
         {{Reason::SubjectLimit, "Materia esclusa per il corso il martedì, 3ª ora"}}, true},
        {"subject limit, another slot", dist(4, [](auto &d) { d.subjectId = 41; }), {}, false},
        {"subject limit of another course",
         [](const PlanningFacts &p) {
             // kOther's context at slot 3: the limit on subject 41 is kCourse's, so nothing is
             // expected.
             return distributionReasons(p, {kOther, kDay, kTuesday, 3, {}},
                                        distribution([](auto &d) { d.subjectId = 41; d.courseId = kOther; }));
         },
         {},
         false},
        {"trainer away every Tuesday", dist(3, [](auto &d) { d.trainerId = 51; }),
         {{Reason::TrainerUnavailable, "Formatore non disponibile il martedì, 3ª ora"}}, true},
        {"trainer away on the date", dist(3, [](auto &d) { d.trainerId = 52; }),
         {{Reason::TrainerUnavailable, "Formatore non disponibile il 16/03/2027, 3ª ora"}}, true},
        {"trainer away on another date", dist(4, [](auto &d) { d.trainerId = 52; }), {}, false},
        {"trainer teaching in another course", dist(3, [](auto &d) { d.trainerId = 53; }),
         {{Reason::TrainerBusy, "Formatore già impegnato nel corso OSS-2, 3ª ora"}}, true},
        {"trainer teaching in this course's own day", dist(4, [](auto &d) { d.trainerId = 54; }), {}, false},
        {"two reasons at once", dist(3, [](auto &d) { d.hassegn = 12; d.trainerId = 51; }),
         {{Reason::HoursPlaced, "Ore già tutte assegnate (12 su 10)"},
          {Reason::TrainerUnavailable, "Formatore non disponibile il martedì, 3ª ora"}},
         true},
        {"subject at its daily maximum in the course's saved day", dist(3, [](auto &d) { d.subjectId = 42; }),
         {{Reason::DailyMaximum, "Materia già al massimo di 2 ore nel giorno"}}, true},
        {"subject without a maximum", dist(3, [](auto &d) { d.subjectId = 43; }), {}, false},
        {"subject at its maximum in another course's day",
         [](const PlanningFacts &p) {
             // kOther asks for subject 42 on a day with no slots; the two stored hours belong to
             // kCourse's day.
             return distributionReasons(p, {kOther, kDay, kTuesday, 3, {}},
                                        distribution([](auto &d) { d.subjectId = 42; d.courseId = kOther; }));
         },
         {},
         false},
        {"the saved day reopened, one of its two hours emptied",
         onScreenDist(3, true, {{5, 20, 42}, {6, 21, 42}}, {{5, 20, 42}}, 42), {}, false},
        {"the saved day reopened, its subject picked again in its own slot",
         onScreenDist(5, true, {{5, 20, 42}, {6, 21, 42}}, {{5, 20, 42}, {6, 21, 42}}, 42), {}, false},
        {"the saved day reopened, a third hour of the subject",
         onScreenDist(3, true, {{5, 20, 42}, {6, 21, 42}}, {{5, 20, 42}, {6, 21, 42}}, 42),
         {{Reason::DailyMaximum, "Materia già al massimo di 2 ore nel giorno"}}, true},
        {"a new day, two unsaved hours of the subject",
         onScreenDist(3, false, {}, {{1, 20, 42}, {2, 21, 42}}, 42, kOther),
         {{Reason::DailyMaximum, "Materia già al massimo di 2 ore nel giorno"}}, true},
        {"hours all placed, one of them in the reopened day's slot",
         onScreenDist(4, true, {{4, 9, 40}}, {{4, 9, 40}}, 40, kCourse, 10), {}, false},
        {"hours all placed, moved to another slot of the reopened day",
         onScreenDist(3, true, {{4, 9, 40}}, {}, 40, kCourse, 10), {}, false},
        {"hours all placed, and still in another slot of the reopened day",
         onScreenDist(3, true, {{4, 9, 40}}, {{4, 9, 40}}, 40, kCourse, 10),
         {{Reason::HoursPlaced, "Ore già tutte assegnate (10 su 10)"}}, true},
        {"hours left filled by unsaved slots",
         onScreenDist(3, false, {}, {{1, 9, 40}, {2, 9, 40}}, 40, kCourse, 8),
         {{Reason::HoursPlaced, "Ore già tutte assegnate (10 su 10)"}}, true},
        {"room closed", room(60), {{Reason::RoomUnavailable, "Aula non disponibile il martedì, 3ª ora"}}, true},
        {"room taken by another course", room(61), {{Reason::RoomTaken, "Aula già assegnata al corso OSS-2, 3ª ora"}},
         false},
        {"room in this course's day", room(62), {}, false},
        {"tutor away", tutor(51), {{Reason::TrainerUnavailable, "Formatore non disponibile il martedì, 3ª ora"}},
         true},
        {"tutor taken by another course", tutor(70),
         {{Reason::TutorTaken, "Tutor già impegnato nel corso OSS-2, 3ª ora"}}, false},
        {"tutor held there as co-teacher", tutor(71), {}, false},
        {"co-teacher taken by another course", coTeacher(71),
         {{Reason::CoTeacherTaken, "Co-docente già impegnato nel corso OSS-2, 3ª ora"}}, false},
        {"co-teacher held there as tutor", coTeacher(70), {}, false},
        {"co-teacher teaching there", coTeacher(53), {}, false},
        {"working day", day(kDay), {}, false},
        {"Sunday", day(QDate(2027, 3, 21)), {{Reason::Sunday, "Domenica"}}, false},
        {"holiday", day(QDate(2027, 12, 25)), {{Reason::Holiday, "Giorno festivo (Natale)"}}, false},
        {"holiday on a Sunday", day(QDate(2022, 12, 25)),
         {{Reason::Sunday, "Domenica"}, {Reason::Holiday, "Giorno festivo (Natale)"}}, false},
    };

    // Every case runs on the one const facts object, so no case can change what the next one sees.
    for (const Case &c : cases) {
        const QList<Finding> found = c.reasons(f);
        QList<QPair<Reason, QString>> got;
        for (const Finding &finding : found)
            got.append({finding.reason, finding.text});
        // The case name in the failure message tells which row failed.
        EXPECT_EQ(described(got), described(c.expected)) << c.name;
        // The cases expect false both for no finding and for a room, tutor or co-teacher taken by
        // another course, and true for the distribution reasons and a tutor away.
        EXPECT_EQ(hidden(found), c.hidden) << c.name;
    }
}
