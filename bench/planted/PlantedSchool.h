#pragma once
// A school with a PLANTED timetable, for testing and measuring automatic
// planning: an invented school is given a complete timetable that keeps
// every rule of the timetable and the planner's own (lessons of 2-4
// consecutive slots, one a day per distribution, at most 6 hours a day per
// trainer, the order of units and prerequisites); calendars, subject
// limits, prerequisites and periods are then added around it so that they
// close only what it does not use, each distribution planning exactly the
// hours it got. The days before a cut date are saved as the day save
// writes them; the rest is dropped, so a complete plan of the hours left
// is known to exist.
//
// Optionally some distributions are made impossible in known ways on top
// of it (hours beyond what their period allows, a period shrunk, their
// subject closed by a limit), each with the hours that cannot fit.

#include <QDate>
#include <QList>
#include <QString>

class Tdm;

namespace planted {

struct PlantedShape {
    int courses = 60;
    int termDays = 100;                   // calendar days from termStart
    QDate termStart = QDate(2027, 9, 13); // a Monday
    int trainers = 0;                     // teachers; 0: five for every two courses
    int rooms = 0;                        // 0: four for every five courses
    int subjects = 0;                     // 0: as many as a course has modules, and more
    // The share of the term saved before the cut; 1 saves everything.
    double savedShare = 0.4;
    unsigned seed = 1;
    // Distributions to make impossible on top of the plant (0: none).
    int impossible = 0;
};

// Why an impossible distribution cannot get all its hours.
enum class Cause {
    HoursBeyondPeriod, // more hours than one lesson a day in its period can hold
    PeriodShrunk,      // its period ends too soon after the cut
    SubjectClosed,     // a limit closes its subject in its course every weekday
};

// The cause in a few words, for the benchmarks' reports.
const char *causeName(Cause cause);

struct ImpossibleDistribution {
    qint64 id = 0;
    Cause cause = Cause::HoursBeyondPeriod;
    qint64 toPlace = 0;   // hprev - hassegn, as written
    qint64 cannotFit = 0; // no plan places fewer than this many hours short
    // A unit of a closed module after its first: what holds it back first is
    // that earlier unit, which can never be completed.
    bool behindEarlierUnit = false;
};

struct PlantedDistribution {
    qint64 id = 0;
    qint64 courseId = 0;
    int planted = 0; // the hours of the planted timetable (hprev, unless made impossible)
    int saved = 0;   // of which on the saved days (hassegn)
};

struct PlantedCourse {
    qint64 id = 0;
    int firstSlot = 1, lastSlot = 8; // the slots it teaches in
    // Whether its saved days use every one of those slots (a planner that
    // learns a course's slots from its saved days learns them all).
    bool slotsSaved = false;
};

struct PlantedSchool {
    QDate termStart, termEnd; // both inclusive
    QDate cut;                // the days before it are saved
    QList<PlantedCourse> courses;
    QList<PlantedDistribution> distributions;
    QList<ImpossibleDistribution> impossible;
    qint64 plantedHours = 0; // every lesson hour of the planted timetable
    qint64 savedHours = 0;   // those on the saved days
    qint64 hoursToPlace = 0; // sum of hprev - hassegn as written
    // A plan placing knownPlan of those hours exists (the planted one, less
    // the lessons of impossible distributions that no longer fit); no plan
    // places more than ceiling. Both are hoursToPlace when nothing was made
    // impossible.
    qint64 knownPlan = 0;
    qint64 ceiling = 0;
    int lessons = 0;         // blocks of the planted timetable
    int savedLessons = 0;    // of which on the saved days
    int savedDays = 0;       // rows of f20orario written
    // The share of the courses' teaching slots on their working days that
    // the plant fills.
    double fill = 0;
    // The planted lessons from the cut on (those a planner must find
    // again): their average hours, and the most days between two
    // consecutive lessons of one distribution.
    double averageBlock = 0;
    int largestGapDays = 0;

    QList<qint64> courseIds() const;
};

// Writes the school into the empty database dm is connected to (made by
// the schema's creation script) and returns what it planted. The same
// shape (seed included) plants the same school.
PlantedSchool plantSchool(Tdm &dm, const PlantedShape &shape);

} // namespace planted
