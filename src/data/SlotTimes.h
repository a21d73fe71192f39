#pragma once
// Hour-slot times: 11 characters, start and end as hh:mm joined by "/".

#include <QString>

// The slot after s: the end of s becomes the start; the new end hour is the
// end hour of s plus one (two digits), with the minutes of the start of s.
QString ora_successiva(const QString &s);

// The first slot of a half-day starting at t ("hh:mm").
QString slot_iniziale(const QString &t);
