#pragma once
// A calendar as an iCalendar file: CRLF line ends, lines folded at 75
// octets, texts escaped, times of the events in the Europe/Rome zone,
// described by a VTIMEZONE of its own.

#include "CalendarEvents.h"
#include "CalendarFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace timetable {

// The PRODID of every calendar this program writes, by which it knows its
// own files again.
inline const QString kCalendarProductId = QStringLiteral("-//Quadrivo//Orario//IT");

// A TEXT value: '\', ';' and ',' behind a backslash, a line break as "\n".
QString escapeText(const QString &text);

// One content line in UTF-8, folded: no line over 75 octets, each
// continuation starting with a blank, no character cut in two. Every line
// ends with CRLF.
QByteArray foldLine(const QString &line);

// The whole file. stamp: the moment of the export (the DTSTAMP of the new
// events, in UTC). The kept events of an earlier file go in as they were,
// all the events by their start.
QByteArray calendarText(const QString &calendarName, const std::vector<CalendarEvent> &events,
                        const QDateTime &stamp, const std::vector<StoredEvent> &kept = {});

} // namespace timetable
