#pragma once
// The findings about the planning chain: the distributions' counters, the
// hours each level grants the next and the nesting of the periods.

#include "DistributionCounters.h"
#include "Finding.h"

class ReadSnapshot;

namespace integrity {

QList<Finding> counterFindings(const QList<DistributionCounters> &counters);
// Hours over the parent's and periods out of the parent's (or ending before
// they start), course to distribution.
QList<Finding> chainFindings(ReadSnapshot &read);

} // namespace integrity
