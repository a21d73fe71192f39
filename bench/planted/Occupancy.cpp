/*
 * Keeps a bitset of taken slots for each day and trainer and for each day and room, in flat
 * vectors indexed by day * count + index. The free checks test a block of consecutive slots
 * against that bitset, and the take calls mark the block, so callers check before they take.
 * trainerHours counts a trainer's set bits over the whole day.
 */
#include "Occupancy.h"

namespace planted {

Occupancy::Occupancy(int days, int trainers, int rooms)
    : m_trainers(trainers), m_rooms(rooms), m_trainerSlots(std::size_t(days) * std::size_t(trainers)),
      m_roomSlots(std::size_t(days) * std::size_t(rooms))
{
}

// Slot n sets bit n, so slot numbers map straight to bits: first 3 with 2 hours sets bits 3 and 4.
SlotSet Occupancy::block(int first, int hours)
{
    SlotSet taken;
    for (int n = first; n < first + hours; ++n)
        taken.set(std::size_t(n));
    return taken;
}

bool Occupancy::trainerFree(int day, int trainer, int first, int hours) const
{
    return (m_trainerSlots.at(std::size_t(day * m_trainers + trainer)) & block(first, hours)).none();
}

int Occupancy::trainerHours(int day, int trainer) const
{
    return int(m_trainerSlots.at(std::size_t(day * m_trainers + trainer)).count());
}

bool Occupancy::roomFree(int day, int room, int first, int hours) const
{
    return (m_roomSlots.at(std::size_t(day * m_rooms + room)) & block(first, hours)).none();
}

void Occupancy::takeTrainer(int day, int trainer, int first, int hours)
{
    m_trainerSlots.at(std::size_t(day * m_trainers + trainer)) |= block(first, hours);
}

void Occupancy::takeRoom(int day, int room, int first, int hours)
{
    m_roomSlots.at(std::size_t(day * m_rooms + room)) |= block(first, hours);
}

} // namespace planted
