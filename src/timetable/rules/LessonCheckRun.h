#pragma once
// The saved lessons' check run on the database: the facts read from the
// first date the scope needs, then the rules walked over them.

#include "LessonChecks.h"

class Tdm;

namespace timetable::rules {

std::vector<Violation> checkSavedLessons(Tdm &dm, const LessonScope &scope,
                                         const ChangeFilter &filter = ChangeFilter::all());

} // namespace timetable::rules
