#pragma once
// The subjects' daily maxima ("Max ore giornaliere") over a whole day, as
// its save checks them: the day is the course's only day of its date, so
// its own slots are all the hours the subject has there.

#include "TimetableDay.h"

#include <QString>

class WriteTransaction;

namespace timetable {

inline const QString kDailyMaximumHeading = QStringLiteral(
    "Le ore che si vogliono registrare superano il massimo giornaliero della materia... Verificare:\r");

// One line per subject over its maximum under kDailyMaximumHeading
// ("Materia ITA: 3 ore (1ª, 2ª, 5ª ora), oltre il massimo di 2 ore nel
// giorno"), in the order of their first slot; empty when none is over.
QString dailyMaximumNotice(WriteTransaction &read, const Day &day);

} // namespace timetable
