#pragma once
// The course of the day being edited as the course list gives it: what
// the day editor shows of it, the slot times of its own and its period.

#include "TimetableDay.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

class Dataset;

namespace timetable {

struct DayCourse {
    Id id;
    QString code;
    QString description;
    // None where the list holds null: what the fields show stays.
    std::optional<QString> assigningAgency, executingAgency;
    // The course's own time of each slot; none: the organisation's stays.
    std::array<std::optional<QString>, kSlotCount> times;
    // The course's period; an invalid date leaves that side open.
    QDate from, to;

    bool covers(const QDate &date) const;
};

// The course on the current row of a course list (sql_cor / sql_cor2).
DayCourse dayCourseAt(const Dataset &courses);

} // namespace timetable
