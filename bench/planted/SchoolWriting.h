#pragma once
// The planted school written into the database, every value bound, in the
// columns the program's pages and its day save write. Only what the plant
// uses is written: a distribution without planted hours is left out, and
// with it a unit or module left empty.

#include "Closures.h"

#include <QList>

class WriteTransaction;

namespace planted {

// The ids the database gave; 0 for what was not written.
struct SchoolIds {
    QList<qint64> subjects, trainers, rooms, courses, modules, units, distributions;
};

// The planned hours of each level of the chain: a distribution's given,
// each parent's the sum of its children's (0: not written).
struct ChainHours {
    QList<int> distributions, units, modules, courses;
};
ChainHours chainHours(const School &school, const QList<int> &distributionHours);

// The organisation's slot times, holidays, subjects, trainers, rooms and
// courses (MasterRows.cpp).
void writeMasterData(WriteTransaction &write, const School &school, const ChainHours &hours, SchoolIds &ids);

// Modules, units, distributions with their periods and counters, the
// trainer-subject-course pairs and the prerequisites (ChainRows.cpp).
// saved: the hours of each distribution on the saved days.
void writeChain(WriteTransaction &write, const School &school, const Closures &closures, const ChainHours &hours,
                const QList<int> &saved, SchoolIds &ids);

// The trainers' and rooms' unavailability and the subject limits (CalendarRows.cpp).
void writeClosures(WriteTransaction &write, const Closures &closures, const SchoolIds &ids);

// The days of the lessons before cut, one row per course and date as the
// day save writes it; returns how many (SavedDays.cpp).
int writeSavedDays(WriteTransaction &write, const School &school, const QList<Lesson> &lessons, const QDate &cut,
                   const SchoolIds &ids);

// INSERT … RETURNING id.
qint64 insertRow(WriteTransaction &write, const QString &sql, const QVariantList &params);

} // namespace planted
