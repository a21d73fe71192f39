#pragma once
// One fault found by the integrity check: its kind and the Italian line
// that names the rows a person has to look at.

#include <QList>
#include <QString>
#include <QStringList>

namespace integrity {

enum class Kind {
    Counters,       // hassegn/hresto of a distribution disagree with the slots
    Budget,         // children planning more hours than their parent
    Dates,          // a period outside its parent's, or ending before it starts
    MissingRows,    // a slot (or a day) pointing at a row that is gone
    DoubleBooking,  // a room or trainer twice in one slot of one date
    DailyMaximum,   // a subject with more hours in a day than its daily maximum
    DuplicateDays,  // two days of one course on one date
    SlotTimes,      // a stored slot time that cannot be read
};

inline constexpr Kind kAllKinds[] = {Kind::Counters,      Kind::Budget,        Kind::Dates,
                                     Kind::MissingRows,   Kind::DoubleBooking, Kind::DailyMaximum,
                                     Kind::DuplicateDays, Kind::SlotTimes};

struct Finding {
    Kind kind;
    QString text;
};

// "Contatori errati", "Ore oltre il previsto" …: the kind's caption.
QString kindName(Kind kind);

// One line per kind, every kind, in order: "Contatori errati: 2".
QStringList countLines(const QList<Finding> &findings);

} // namespace integrity
