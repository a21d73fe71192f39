#pragma once
// Trainers and rooms of a day already placed at the same hour of the same
// date in another course, as other workstations have committed them.

#include "Rows.h"
#include "TimetableDay.h"

#include <QString>

class WriteTransaction;

namespace timetable {

inline const QString kClashHeading =
    QStringLiteral("Le assegnazioni che si vogliono registrare sono già presenti in altri corsi... Verificare:\r");

// The saved days of a date, every course: id, id_cor, sigla_cso and the
// trainers and rooms of each slot.
fb::Rows daysOn(WriteTransaction &read, const QDate &date);

// One line per clash with the days of another course under kClashHeading
// ("Ora 3: Docente già impegnato, in questa ora, nel corso OSS-2!"); empty
// when there is none. Each role is compared with the same role only.
QString clashNotice(const fb::Rows &sameDate, const Day &day);

} // namespace timetable
