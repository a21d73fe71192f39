/*
 * Reads the facts from the scope's first date onward with no end date, then checks the saved
 * lessons against them.
 */
#include "LessonCheckRun.h"

#include "FactsLoading.h"

namespace timetable::rules {

std::vector<Violation> checkSavedLessons(Tdm &dm, const LessonScope &scope, const ChangeFilter &filter)
{
    return lessonViolations(loadFacts(dm, {firstDateToRead(scope), QDate()}), scope, filter);
}

} // namespace timetable::rules
