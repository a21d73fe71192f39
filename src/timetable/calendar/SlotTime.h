#pragma once
// The time of a slot as people type it: "08:00/09:00", "08:00-09:00",
// "8.00 - 9.00", "8-9"… read into a start and an end.

#include <QString>
#include <QTime>
#include <optional>

namespace timetable {

struct SlotTime {
    QTime start, end;
};

// The start and end of a slot's text; none when the text does not read as
// two times (hours with optional minutes, ':' or '.' between them, '/' or
// '-' between the two, blanks anywhere) or the end is not after the start.
std::optional<SlotTime> parseSlotTime(const QString &text);

} // namespace timetable
