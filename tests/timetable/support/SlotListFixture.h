#pragma once
// A database with two courses for the slot lists: distributions made one
// per case (each with its own subject, module, unit and teacher) and the
// rows of a list read back by id.

#include "DataFixture.h"
#include "PlanningRows.h"
#include "SlotContext.h"
#include "SlotListRows.h"

#include <QList>

class SlotListFixture : public DataFixture {
protected:
    SlotListFixture();

    struct Rud {
        qint64 id, doc, mat, mod, uni;
    };
    // A distribution of course (10 hours planned) with a subject and a
    // teacher of its own named after tag.
    Rud make(qint64 corso, const QString &tag, QDate dal, QDate al);
    Rud make(const QString &tag) { return make(c1, tag, kFrom, kTo); }

    timetable::SlotContext at(int slot, QDate date) const { return {c1, date, slot_rows::giornoDi(date), slot, {}}; }
    timetable::SlotContext at(int slot) const { return at(slot, D); }
    // The values of a column of the list's rows, in order.
    QList<qint64> ids(const timetable::Statement &s, const QString &column = QStringLiteral("id"));

    const QDate kFrom{2024, 9, 1}, kTo{2025, 6, 30};
    const QDate D{2025, 3, 11}; // a Tuesday
    qint64 c1 = 0, c2 = 0;
};
