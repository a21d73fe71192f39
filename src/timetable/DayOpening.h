#pragma once
// A saved day opened for editing: its row taken under lock 1, so that no
// other workstation changes it meanwhile, and read as it is stored now
// (the list it was chosen from may be older than another workstation's
// last save of it).

#include "TimetableDay.h"

#include <array>

class Tdm;

namespace timetable {

struct OpenedDay {
    // Ids, date, weekday, course code and slots, each slot's distribution
    // also the one it was opened with.
    Day day;
    QString courseDescription;
    // Whether the slot shows the row's time once opened: every slot a day
    // must time, and the last two where the row holds a time (days saved
    // before they existed keep the time on screen there).
    std::array<bool, kSlotCount> takesStoredTime{};
};

struct DayOpening {
    enum class Result {
        Opened,
        Locked, // another workstation holds the row
        Gone,   // the row is no longer there (lock 1 ended again)
    };
    Result result = Result::Gone;
    OpenedDay opened;
};

// Takes lock 1 on the day's row and reads the row by the day editor's list
// text (sql_ora). Ends no lock already held.
DayOpening openSavedDay(Tdm &dm, qint64 dayId);

} // namespace timetable
