#pragma once
// What every write of a day (save or delete) does first, and how its
// failures reach the user.
//
// Writes of days take turns: each first takes the organisation's one row
// with a no-op update and keeps it until it commits or rolls back, so the
// checks of one write (double bookings, planned hours) always see
// everything the writes before it have committed. Writes last milliseconds,
// so a write that finds the row taken tries again for a short while.

#include "DayCounters.h"
#include "DayOutcome.h"

#include <functional>

namespace fb {
class Error;
}
class Tdm;
class WriteTransaction;

namespace timetable {

// How long a write waits for its turn before giving up.
inline constexpr int kTurnWaitMs = 2000;

inline const QString kDayGone = QStringLiteral("Il giorno non è più presente in archivio!");

inline const QString kTimetableBusy =
    QStringLiteral("Un altro utente sta registrando l'orario: riprovare fra qualche istante!");

// Takes the turn of the timetable's writes in the transaction; false when
// another write kept it for longer than kTurnWaitMs.
bool takeTimetableTurn(WriteTransaction &write);

// The frame of a save or a delete: ends lock 1, and in one write
// transaction takes the day's row again (an opened day; held elsewhere:
// Locked, nothing written), then the timetable's turn, reads the
// distributions the row holds now (none for a new day) and runs the write,
// which commits or not. A server error becomes its outcome (outcomeOf).
// When an opened day is not written, this workstation takes its lock 1
// again, as before the attempt, if it still can.
Outcome writeUnderLock(Tdm &dm, const Day &day,
                       const std::function<Outcome(WriteTransaction &, const SlotDistributions &stored)> &write);

// Takes the day this workstation holds open (none: nothing) again when a
// write of another day ended its lock 1.
void holdDayAgain(Tdm &dm, const Id &held);

// The outcome of a write the server refused: a duplicate day or a text too
// long as their notices, anything else as "Operazione non effettuabile!\r"
// and the server's text.
Outcome outcomeOf(const fb::Error &error);

} // namespace timetable
