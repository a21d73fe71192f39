#pragma once
// The planning problem as the planner works on it: dates, courses,
// trainers, rooms and distributions by dense index, and what the rule
// table allows each of them in each slot of each date, computed once. What
// changes while planning (the lessons placed) lives in PlanState.

#include "PlanProblem.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace timetable::autoplan {

// Bit n set: slot n (1 to 12).
using Slots = std::uint16_t;

inline Slots slotRange(int first, int hours)
{
    return Slots(((1u << hours) - 1u) << first);
}
inline int slotCount(Slots s)
{
    return __builtin_popcount(s);
}
inline bool hasSlot(Slots s, int n)
{
    return (s >> n) & 1u;
}

// "M1 UD 2 (ROSSI MARIO)": a distribution as the reasons name it.
QString distributionLabel(const rules::DistributionFacts &d);

struct ModelCourse {
    const PlanCourse *plan = nullptr;
    // Per date: the slots open to new lessons (a school date within the
    // course's period, its teaching slots, less those its saved day fills;
    // none on a date the course has a saved day when those stay as they are).
    std::vector<Slots> open;
    int tutor = -1; // trainer index of the course's tutor
    int usualRoom = -1;
};

struct ModelTrainer {
    qint64 id = 0;
    std::vector<Slots> savedBusy; // per date: slots the trainer holds in any role in saved days
    std::vector<int> savedHours;  // per date: hours the trainer teaches in saved days
};

struct ModelRoom {
    qint64 id = 0;
    std::vector<Slots> allowed; // per date: slots its calendar opens and no saved day holds it in
};

struct ModelDistribution {
    const PlanDistribution *plan = nullptr;
    int course = 0;
    int trainer = 0;
    qint64 subjectId = 0;
    int toPlace = 0;
    int first = 0, last = -1; // date indices of its window; empty when last < first
    // Per date of the window: the slots the rule table lets it take in
    // its course's open slots, with nothing else placed.
    std::vector<Slots> allowed;
    // Distributions of the plan whose hours all go on earlier dates.
    std::vector<int> predecessors, successors;
    // The last date by which its hours should all be placed for what
    // follows it (later units, distributions it is a prerequisite of) to
    // still fit in their own periods; its period's end when nothing follows.
    int deadline = -1;
    // Why nothing of it can be placed whatever the plan (a predecessor left
    // out of the plan with hours still to place); empty when it can.
    QString held;

    Slots allowedOn(int date) const
    {
        return date < first || date > last ? Slots(0) : allowed[std::size_t(date - first)];
    }
};

struct PlanModel {
    explicit PlanModel(const PlanProblem &problem);

    const PlanProblem &problem;
    std::vector<QDate> dates; // from .. to
    std::vector<QString> weekdays;
    std::vector<bool> school; // neither Sunday nor holiday
    std::vector<ModelCourse> courses;
    std::vector<ModelTrainer> trainers;
    std::vector<ModelRoom> rooms;
    std::vector<ModelDistribution> distributions;

    int dateIndex(const QDate &date) const { return int(dates.front().daysTo(date)); }
    // The subject's daily maximum; none when it has none.
    std::optional<int> dailyMaximum(qint64 subjectId) const { return problem.facts.dailyMaximum(subjectId); }
    // Hours of the subject in the course's saved day of the date.
    int savedSubjectHours(int course, int date, qint64 subjectId) const;
    // The trainer's hours a date can still take, saved lessons counted.
    int trainerDayRoom(int trainer, int date) const;
    // The hours a date can give the distribution with nothing else placed:
    // its free slots, a lesson's worth when one block a date is the rule,
    // its trainer's hours left, its subject's daily maximum.
    int ownRoom(int distribution, int date) const;
    // The same over its whole period.
    int ownHours(int distribution) const;
    // Whether the distribution can never have all its hours, or waits for
    // one (an earlier unit, a prerequisite, by any chain) that cannot.
    bool doomed(int distribution) const;

private:
    void setDeadlines();
    // The last date a group of distributions (what follows one) can start
    // on and still have its hours by its deadlines.
    int latestStartOf(const std::vector<int> &group) const;
};

} // namespace timetable::autoplan
