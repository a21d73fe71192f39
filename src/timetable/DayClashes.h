#pragma once
// Trainers and rooms of a day already placed at the same hour of the same
// date in another course, as other workstations have committed them.

#include "TimetableDay.h"

#include <QString>

class WriteTransaction;

namespace timetable {

inline const QString kClashHeading =
    QStringLiteral("Le assegnazioni che si vogliono registrare sono già presenti in altri corsi... Verificare:\r");

// One line per clash under kClashHeading ("Ora 3: Docente già impegnato,
// in questa ora, nel corso OSS-2!"); empty when there is none. Each role
// is compared with the same role only.
QString clashNotice(WriteTransaction &read, const Day &day);

} // namespace timetable
