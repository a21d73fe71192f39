#pragma once
// The findings about the saved days: slots (and days) that point at rows
// that are gone, what the rules of a slot find over every saved day (a
// room or trainer in one slot of one date twice, a subject over its daily
// maximum in a day), two days of one course on one date.

#include "Finding.h"

class ReadSnapshot;

namespace integrity {

QList<Finding> missingRowFindings(ReadSnapshot &read);
// The sweeps of the table of rules, in the table's order.
QList<Finding> slotRuleFindings(ReadSnapshot &read);
QList<Finding> duplicateDayFindings(ReadSnapshot &read);

} // namespace integrity
