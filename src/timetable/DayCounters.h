#pragma once
// The hour counters of the distributions a day places: which distribution
// each slot holds, before and after, and the net change written for each.

#include "Distributions.h"
#include "TimetableDay.h"

#include <QMap>
#include <array>
#include <optional>

class WriteTransaction;

namespace timetable {

// The distribution of each slot, slot 1 first.
using SlotDistributions = std::array<Id, kSlotCount>;

// What the day places now.
SlotDistributions placedIn(const Day &day);
// What the form read when it opened the day (none for a new day).
SlotDistributions loadedIn(const Day &day);
// What the day's row holds in the database; none when the row is gone.
std::optional<SlotDistributions> storedIn(WriteTransaction &write, qint64 dayId);

// Every distribution named in either list, each once.
QList<qint64> distributionsOf(const SlotDistributions &a, const SlotDistributions &b = {});
// How many slots hold the distribution.
int slotsHolding(const SlotDistributions &list, qint64 distribution);

// Assigned hours to add to each distribution (negative: hours given back)
// when the slots go from before to after; distributions left as they were
// are not listed.
QMap<qint64, int> netChanges(const SlotDistributions &before, const SlotDistributions &after);

// Moves the counters on the server, on their current values, one statement
// per distribution. Returns the distribution that another workstation
// holds, if any (the transaction must then be dropped); other errors throw.
std::optional<qint64> applyCounterChanges(WriteTransaction &write, const QMap<qint64, int> &changes);

// The notice for a distribution held by another workstation.
QString heldDistributionReason(qint64 distribution, const Distributions &known);

} // namespace timetable
