#pragma once
// The invented school in memory, before anything is written: subjects,
// trainers (teachers and tutors), rooms, holidays, courses with their
// times and teaching window, and the planning chain of each course
// (modules of one subject each, units numbered in order, distributions
// of a unit to one trainer each). Entities refer to each other by their
// index in the school's lists.

#include "PlantedSchool.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QTime>
#include <array>
#include <bitset>

namespace planted {

inline constexpr int kSlots = 12;
// Bit n set: slot n (1..12).
using SlotSet = std::bitset<kSlots + 1>;

struct Subject {
    QString code;
    QString name;
    int dailyMax = 0; // 0: none
};

struct Trainer {
    QString surname, name;
    QString shown;       // nominativo, as a slot shows it
    QList<int> subjects; // what a teacher teaches
    bool tutor = false;
};

struct Room {
    QString code;
    QString description;
};

struct Holiday {
    int day = 0, month = 0;
    QString description;
};

struct Course {
    QString code, description, shortDescription;
    QDate from, to;
    std::array<QString, kSlots> times; // "08:30/09:30", slot 1 first
    int firstSlot = 1, lastSlot = 8;   // the slots it teaches in
    int usualRoom = 0;
    int tutor = -1;      // a trainer with tutor set; -1: none
    int weekdayOff = 0;  // 1 Monday … 6 Saturday: no lessons that weekday; 0: none
    QList<int> modules;
};

struct Module {
    int course = 0;
    int subject = 0;
    QString code;
    int startDay = 0; // the first day of the term it is taught, counted from 0
    QList<int> units; // by unit number
};

struct Unit {
    int module = 0;
    int number = 1;
    QList<int> distributions;
};

struct Distribution {
    int unit = 0;
    int trainer = 0;
    int target = 0; // the hours the plant aims at; the planted ones become hprev
};

struct School {
    QDate termStart, termEnd;
    std::array<QString, kSlots> organisationTimes;
    QList<Subject> subjects;
    QList<Trainer> trainers;
    QList<Room> rooms;
    QList<Holiday> holidays;
    QList<Course> courses;
    QList<Module> modules;
    QList<Unit> units;
    QList<Distribution> distributions;

    bool isHoliday(const QDate &date) const;
    // Not a Sunday nor a holiday.
    bool isWorkingDay(const QDate &date) const;
    const Module &moduleOf(int distribution) const;
    int courseOf(int distribution) const { return moduleOf(distribution).course; }
    int subjectOf(int distribution) const { return moduleOf(distribution).subject; }
};

// A school of the shape, drawn from rng; its contents aim at more hours
// than the courses' teaching slots hold, so the plant never runs dry.
School inventSchool(const PlantedShape &shape, QRandomGenerator &rng);

// The twelve slot times of a morning start and an afternoon start, as the
// course page's automatic assignment makes them.
std::array<QString, kSlots> slotTimes(const QTime &morning, const QTime &afternoon);

} // namespace planted
