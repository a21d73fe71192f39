#pragma once
// Reads the planning facts from the database in one read-only snapshot.

#include "PlanningFacts.h"

#include <QDate>
#include <QList>

class ReadSnapshot;
class Tdm;

namespace timetable::rules {

// Which saved days to read: between the two dates, both inclusive (an
// invalid date leaves that end open). Holidays, calendars and limits are
// always read whole: they are small.
struct FactsScope {
    QDate from;
    QDate to;
    // Whether the texts stored in the slots (unit, subject, names, room
    // code) are read too: lists shown to people need them, counting does
    // not, and they are most of what a year of days weighs.
    bool texts = true;
};

PlanningFacts loadFacts(Tdm &dm, const FactsScope &scope);
// The same inside a snapshot the caller reads more from.
PlanningFacts loadFacts(ReadSnapshot &snapshot, const FactsScope &scope);

// The distributions of a course whose subject and trainer exist, in the
// order of the distribution list (module code, unit number).
QList<DistributionFacts> loadDistributions(Tdm &dm, qint64 courseId);
QList<DistributionFacts> loadDistributions(ReadSnapshot &snapshot, qint64 courseId);

} // namespace timetable::rules
