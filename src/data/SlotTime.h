#pragma once
// The time of a slot as people type it: "08:00/09:00", "08:00-09:00",
// "8.00 - 9.00", "8-9"… read into a start and an end. The one reader of
// slot times: the pages that take one typed, the day's save, the integrity
// check and the calendar files all read them here.

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

struct SlotTime {
    QTime start, end;

    // "hh:mm/hh:mm", the form slot times are stored in.
    QString text() const;
};

// The start and end of a slot's text; none when the text does not read as
// two times (hours with optional minutes, ':' or '.' between them, '/' or
// '-' between the two, blanks anywhere) or the end is not after the start.
std::optional<SlotTime> parseSlotTime(const QString &text);

// The text to store for a typed slot time: "hh:mm/hh:mm" when it reads as
// one, otherwise the text unchanged (blank, or to be refused).
QString normalisedSlotTime(const QString &typed);

// The refusal of slot n's time, naming the slot and the text:
// "Orario della 3ª ora non valido: «ore otto e»\r" and how to write it.
QString invalidSlotTimeNotice(int slot, const QString &typed);

// The first slot (numbered from 1, times[0] being slot 1) whose time is
// neither blank nor readable; none when every time is blank or readable.
// Whether a slot may be left blank is for the caller to say.
std::optional<int> firstUnreadableSlot(const QStringList &times);
// The refusal of that slot's time; empty when there is none.
QString slotTimesNotice(const QStringList &times);
