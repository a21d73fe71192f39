#pragma once
// Who holds which slots on each day of the term while the plant fills it:
// trainers (teachers and tutors alike: they are different people) and
// rooms, by day number from the term's start.

#include "SchoolModel.h"

#include <vector>

namespace planted {

class Occupancy {
public:
    Occupancy(int days, int trainers, int rooms);

    bool trainerFree(int day, int trainer, int first, int hours) const;
    int trainerHours(int day, int trainer) const;
    bool roomFree(int day, int room, int first, int hours) const;
    void takeTrainer(int day, int trainer, int first, int hours);
    void takeRoom(int day, int room, int first, int hours);

private:
    static SlotSet block(int first, int hours);

    int m_trainers, m_rooms;
    std::vector<SlotSet> m_trainerSlots; // day * trainers + trainer
    std::vector<SlotSet> m_roomSlots;    // day * rooms + room
};

} // namespace planted
