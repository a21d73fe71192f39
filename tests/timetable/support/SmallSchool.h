#pragma once
// A small planning problem built in memory, for the automatic planner's
// tests: courses with their slots, trainers, rooms, distributions with
// their periods and hours, prerequisites, and the planning facts
// (holidays, calendars, limits, saved lessons) the rules judge with.

#include "PlanProblem.h"
#include "Proposal.h"

#include <QMap>
#include <QStringList>

class SmallSchool {
public:
    SmallSchool(QDate from, QDate to);

    // A course teaching in slots 1..slotsPerDay, every time set.
    qint64 course(const QString &code, int slotsPerDay = 8);
    qint64 trainer(const QString &name);
    qint64 room(const QString &code);
    // A distribution of unit `unit` of the course's module `module` (one
    // subject per module), `hours` still to place in [dal, al].
    qint64 distribution(qint64 course, const QString &module, int unit, qint64 trainer, int hours, QDate dal,
                        QDate al);
    void prerequisite(qint64 distribution, qint64 before);
    // A saved lesson of another course holding the trainer.
    void busy(qint64 trainer, QDate date, int slot);

    timetable::rules::PlanningFacts &facts() { return problem_.facts; }
    timetable::autoplan::PlanOptions &options() { return problem_.request.options; }
    qint64 subjectOf(qint64 course, const QString &module);

    timetable::autoplan::PlanProblem problem() const { return problem_; }

private:
    timetable::autoplan::PlanProblem problem_;
    QMap<QPair<qint64, QString>, QPair<qint64, qint64>> modules_; // (course, code) -> (module, subject)
    qint64 next_ = 1;
};

// What every proposal must keep besides the rule table, as plain checks:
// blocks of consecutive slots of the allowed lengths, at most one a date
// per distribution, no course or trainer in two lessons at once, the
// trainers' daily hours, the periods, the hours to place, the order of
// units and prerequisites. The broken ones, in words; empty when none.
QStringList brokenPromises(const timetable::autoplan::PlanProblem &problem,
                           const timetable::autoplan::Proposal &proposal);
