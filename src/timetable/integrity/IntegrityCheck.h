#pragma once
// The integrity check of the planning data and the timetable, read-only
// and in one snapshot: what it reports agrees with itself even while other
// workstations save.

#include "Finding.h"

class Tdm;

namespace integrity {

// Every finding, grouped by kind in the order of kAllKinds; empty when the
// database is sound. Throws fb::Error when the database cannot be read.
QList<Finding> checkIntegrity(Tdm &dm);

} // namespace integrity
