#pragma once
// Deleting a day and giving back the hours of the distributions its row
// holds, in one transaction.

#include "DayOutcome.h"
#include "TimetableDay.h"

class Tdm;

namespace timetable {

inline const QString kNoDayToDelete = QStringLiteral("Selezionare prima l'orario da eliminare!");

// "Elimina" after the user confirmed: ends lock 1, takes the day's row,
// deletes it and gives back one hour per slot to the distributions stored
// in the row (read from the database, whatever the form shows now).
Outcome deleteDay(Tdm &dm, const Day &day);

} // namespace timetable
