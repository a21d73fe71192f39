#pragma once
// The findings about the saved days: slots (and days) that point at rows
// that are gone, a room or trainer in one slot of one date twice, a
// subject over its daily maximum in a day, two days of one course on one
// date.

#include "Finding.h"

class ReadSnapshot;

namespace integrity {

QList<Finding> missingRowFindings(ReadSnapshot &read);
QList<Finding> doubleBookingFindings(ReadSnapshot &read);
QList<Finding> dailyMaximumFindings(ReadSnapshot &read);
QList<Finding> duplicateDayFindings(ReadSnapshot &read);

} // namespace integrity
