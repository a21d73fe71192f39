#pragma once
// The findings about stored slot times that cannot be read as a start and
// an end: the organisation's, the courses' own and those of the saved
// days. Blank times are not findings: a slot may have none.

#include "Finding.h"

class ReadSnapshot;

namespace integrity {

QList<Finding> slotTimeFindings(ReadSnapshot &read);

} // namespace integrity
