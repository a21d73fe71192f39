#pragma once
// The lessons placed so far and what they take: the slots of each course,
// trainer and room, the trainers' hours and the subjects' hours of each
// date. Every change goes through place() and remove(), which keep them
// together; fits() says whether a lesson could be placed now.

#include "PlanModel.h"

#include <QHash>
#include <optional>
#include <vector>

namespace timetable::autoplan {

struct Lesson {
    int distribution = 0;
    int date = 0;
    int first = 1; // first slot
    int hours = 1;
    int room = 0;
    int tutor = -1; // trainer index of the course's tutor when placed with it
    bool alive = true;

    Slots taken() const { return slotRange(first, hours); }
    int lastSlot() const { return first + hours - 1; }
};

class PlanState {
public:
    explicit PlanState(const PlanModel &model);

    const PlanModel &model() const { return model_; }

    // The room the lesson would take, or none when the slots, the trainer,
    // the hours, the subject's daily maximum, the order or the rooms refuse
    // it. `checkOrder` false: the order is left to the caller.
    std::optional<int> fits(int distribution, int date, int first, int hours, bool checkOrder = true) const;
    // Only the distribution's own limits and the course's and trainer's slots.
    Slots freeFor(int distribution, int date) const;

    int place(int distribution, int date, int first, int hours, int room, int tutor = -1);
    void remove(int lesson);

    const std::vector<Lesson> &lessons() const { return lessons_; }
    int placed(int distribution) const { return placed_[std::size_t(distribution)]; }
    int missing(int distribution) const;
    bool complete(int distribution) const { return missing(distribution) == 0; }
    // The lessons of the distribution, alive, in date order.
    std::vector<int> lessonsOf(int distribution) const;
    // The lessons of a date, alive.
    const std::vector<int> &lessonsOn(int date) const { return byDate_[std::size_t(date)]; }
    // First and last date of its lessons; -1 when it has none.
    int firstDate(int distribution) const;
    int lastDate(int distribution) const;
    bool hasBlockOn(int distribution, int date) const;
    // The latest date a predecessor holds a lesson; -1 when none. Whether
    // every predecessor is complete.
    int predecessorsEnd(int distribution) const;
    bool predecessorsComplete(int distribution) const;
    // The earliest date a successor holds a lesson; past the end when none.
    int successorsStart(int distribution) const;
    // Whether what follows the distribution, when it has lessons, has them
    // after every hour of it.
    bool orderKept(int distribution) const;

    Slots courseUsed(int course, int date) const { return courseUsed_[index(course, date)]; }
    Slots trainerUsed(int trainer, int date) const { return trainerUsed_[index(trainer, date)]; }
    int trainerHours(int trainer, int date) const { return trainerHours_[index(trainer, date)]; }
    Slots roomUsed(int room, int date) const { return roomUsed_[index(room, date)]; }

    // The course's tutor into every lesson where the rule table lets the
    // tutor in and the tutor is free; out of one lesson again.
    void addTutors();
    void dropTutor(int lesson);

private:
    std::size_t index(int owner, int date) const { return std::size_t(owner) * dates_ + std::size_t(date); }
    int subjectHours(int course, int date, qint64 subjectId) const;
    std::optional<int> roomFor(int distribution, int date, Slots wanted) const;

    const PlanModel &model_;
    std::size_t dates_ = 0;
    std::vector<Lesson> lessons_;
    std::vector<int> placed_;
    std::vector<std::vector<int>> byDistribution_, byDate_, byCourseDate_;
    std::vector<Slots> courseUsed_, trainerUsed_, roomUsed_;
    std::vector<int> trainerHours_;
    QHash<quint64, int> subjectHours_; // proposed hours by (course, date, subject)
};

} // namespace timetable::autoplan
