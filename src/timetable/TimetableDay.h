#pragma once
// One day of a course's timetable as the day editor holds it: the course,
// the date, the open day's id (none for a new day) and the twelve slots,
// each with the texts shown and the ids that a save writes. It is a plain
// value: the form fills it, the save and the delete take it whole.

#include "DaySlotColumns.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace timetable {

inline constexpr int kSlotCount = kDaySlotCount;
// Slots whose time a day must have (the last two may stay empty).
inline constexpr int kRequiredTimes = 10;

using Id = std::optional<qint64>;

// The value to bind for an id: null when there is none.
inline QVariant bindId(const Id &id)
{
    return id ? QVariant(*id) : QVariant();
}
// An id read from a column: none for null.
inline Id idOf(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toLongLong();
}

struct Slot {
    // Texts as shown (and stored in the hN_ora / hN_de_ columns).
    QString ora;   // slot time, typed freely
    QString rud;   // number of the teaching unit of the distribution
    QString mat;   // subject code
    QString doc;   // teacher's name
    QString str;   // room code
    QString tut;   // tutor's name
    QString codoc; // co-teacher's name

    // Ids written by a save.
    Id id_mod, id_rud, id_mat, id_doc, id_str, id_tut, id_codoc;
    // The distribution stored in the slot when the day was opened: the
    // save gives its hour back, whatever the slot holds now.
    Id id_rud_caricato;

    bool operator==(const Slot &) const = default;

    // Empties what the slot holds (texts and ids), keeping its time and
    // the distribution it had when opened.
    void empty()
    {
        rud.clear(); mat.clear(); doc.clear(); str.clear(); tut.clear(); codoc.clear();
        id_mod.reset(); id_rud.reset(); id_mat.reset(); id_doc.reset(); id_str.reset();
        id_tut.reset(); id_codoc.reset();
    }
};

struct Day {
    Id courseId;
    QString courseCode;  // sigla of the course, as shown
    QDate date;          // invalid: no date
    QString weekday;     // Italian lower-case name of the date's weekday
    Id dayId;            // the open day's row; none for a new day
    // (Not "slots": Qt's headers make that word a keyword.)
    std::array<Slot, kSlotCount> hourSlots;

    bool isNew() const { return !dayId.has_value(); }
    // Slot n, numbered 1 to 12.
    Slot &slot(int n) { return hourSlots.at(std::size_t(n - 1)); }
    const Slot &slot(int n) const { return hourSlots.at(std::size_t(n - 1)); }
};

} // namespace timetable
