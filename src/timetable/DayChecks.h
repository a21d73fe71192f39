#pragma once
// The checks a day passes before it is written. Each returns the notice
// that refuses the day (shown as kind "OK"), or an empty text.

#include "Rows.h"
#include "SaveSteps.h"
#include "TimetableDay.h"

#include <QString>

class Tdm;

namespace timetable {

inline const QString kMissingData = QStringLiteral("Dati obbligatori mancanti!");
inline const QString kIncompletePair = QStringLiteral(
    "Per le ore che si vogliono inserire si devono assegnare sia le Ripartizioni che le Strutture!");
inline const QString kDuplicateDate = QStringLiteral("La data che si vuole inserire è stata già caricata!");

// What a day must hold before it can be saved, in the order they are
// looked for: the course, the date, the first ten times, at least one
// distribution, at least one room.
struct MissingData {
    enum class What { Nothing, Course, Date, Time, Distribution, Room };
    What what = What::Nothing;
    int slot = 0; // the slot of a missing time, or where the distribution or room goes
    // The field's name as the planner reads it ("Orario della 3ª ora").
    QString caption() const;
};
MissingData missingData(const Day &day);

// kMissingData followed by "\rManca: " and the missing field; then every
// slot complete (distribution and room) or empty.
QString requiredDataNotice(const Day &day);
// Another row of the same course among the days of the date (daysOn).
QString duplicateDateNotice(const fb::Rows &sameDate, const Day &day);

// What the day itself must hold, before anything is read: required data,
// pairs, slot times, text lengths.
QString contentNotice(const Day &day);

// The save's chain: what the committed data decide, in this order: the
// date (the rules of SaveStep::Date, then the course's period), another
// day of the course on that date, then the rules of the steps
// HeldElsewhere, DailyMaximum and PlannedHours. Run before the user
// confirms (checkDay) and again inside the save's transaction (saveDay),
// each time on its own reading of the committed data.
QString dayNotice(const DayUnderSave &day);

// The checks that come before the user confirms the save, on committed
// data: contentNotice, then dayNotice on the day as it was opened (the
// distributions it held then already counted in the assigned hours).
QString checkDay(Tdm &dm, const Day &day);

} // namespace timetable
