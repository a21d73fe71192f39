/*
 * Checks the day before a list or copy: no course or an invalid date shows a message and gives
 * false.
 */
#include "CourseAndDate.h"

#include "Tdm.h"
#include "TimetableDay.h"

bool verifica_corso_data(const timetable::Day &day)
{
    if (!day.courseId || !day.date.isValid()) {
        dm->messaggio(QStringLiteral("Selezionare prima Corso e Data!"));
        return false;
    }
    return true;
}
