/*
 * Runs every group of checks against one ReadSnapshot and returns their findings sorted by kind.
 */
#include "IntegrityCheck.h"

#include "PlanningFindings.h"
#include "ReadSnapshot.h"
#include "SlotFindings.h"
#include "SlotTimeFindings.h"

#include <algorithm>

namespace integrity {

QList<Finding> checkIntegrity(Tdm &dm)
{
    ReadSnapshot read(dm);
    QList<Finding> found = counterFindings(
        readCounters([&](const QString &sql, const QVariantList &params) { return read.select(sql, params); }));
    found << chainFindings(read) << missingRowFindings(read) << slotRuleFindings(read)
          << duplicateDayFindings(read) << slotTimeFindings(read);
    // The sort is stable, so findings of one kind keep the order their check produced them in. The
    // enum order matches kAllKinds.
    std::stable_sort(found.begin(), found.end(),
                     [](const Finding &a, const Finding &b) { return int(a.kind) < int(b.kind); });
    return found;
}

} // namespace integrity
