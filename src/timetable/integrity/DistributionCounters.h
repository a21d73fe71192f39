#pragma once
// The hour counters of every distribution beside what the timetable holds:
// hassegn must equal the slots that hold the distribution, over all days,
// and hresto the planned hours minus those.

#include "Rows.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace integrity {

// Runs one select in the caller's transaction.
using Select = std::function<fb::Rows(const QString &sql, const QVariantList &params)>;

struct DistributionCounters {
    qint64 id = 0;
    QString label;                 // "[2 - M1] (corso C1, docente ROSSI A.)"
    std::optional<int> hprev;
    std::optional<int> hassegn;    // as stored
    std::optional<int> hresto;     // as stored
    int slotCount = 0;                // slots holding it, all days

    // What the counters should be: the slots, and the planned hours minus
    // them (none without planned hours, as the day's save computes it).
    int rightAssigned() const { return slotCount; }
    std::optional<int> rightRemaining() const;
    bool sound() const;
};

// Every distribution, by id.
QList<DistributionCounters> readCounters(const Select &select);

// "5", or "vuoto" for a null counter.
QString counterText(const std::optional<int> &value);

} // namespace integrity
