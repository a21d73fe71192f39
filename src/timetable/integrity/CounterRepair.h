#pragma once
// Sets every distribution's hour counters from the timetable's slots, in
// one transaction: hassegn to the slots that hold it, hresto to the planned
// hours minus those. Nothing else is changed.

#include <QStringList>
#include <optional>

class Tdm;

namespace integrity {

struct RepairOutcome {
    // One line per distribution changed: "Ripartizione id 7 [2 - M1] (…):
    // ore assegnate 5 → 6, ore da assegnare 3 → 2".
    QStringList changes;
    // Set when nothing was written because another workstation holds a
    // distribution that needed changing.
    std::optional<QString> refusal;
};

// Throws fb::Error on other failures (nothing is written then either).
RepairOutcome repairCounters(Tdm &dm);

} // namespace integrity
