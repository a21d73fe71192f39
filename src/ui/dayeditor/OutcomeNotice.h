#pragma once
// How the day editor tells the user that a write of days did not go
// through: the lock refusal in the plain box, any other refusal or failure
// as a notice.

#include "DayOutcome.h"

// Shows what stopped the write; true when it went through.
bool riuscito(const timetable::Outcome &outcome);
