#pragma once
// Which saved days the timetable prints show: an optional period, course,
// trainer in the role of their figure, room, and the order. The statement
// is the timetable list with every value bound.

#include "TimetableDay.h"
#include "TimetablePrintSettings.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace timetable {

// Not "Role": the pick checks give that name to the roles of a slot (a room among them).
using PersonRole = TimetablePrintSettings::Role;

// The role a trainer's figure gives ("Docente", "Tutor", "Co-Docente");
// any other figure gives none.
PersonRole roleOfFigure(const QString &figura);

// What the slot columns of a role's person hold; none for None.
std::optional<SlotContent> personContent(PersonRole role);
// The suffix of the slot columns that hold the person of a role ("id_doc",
// "id_tut", "id_codoc"); empty for None.
QString roleSuffix(PersonRole role);

struct TimetableSelection {
    QDate dal, al;       // both or neither
    Id course;
    Id person;
    PersonRole role = PersonRole::None; // the person's role; None: the person filters nothing
    Id room;
    QString order = QStringLiteral("data"); // "data" or "sigla_corso, data"
};

struct SelectionStatement {
    QString sql;
    QVariantList params;
};

// The list text (the timetable list with its slot columns) narrowed by the
// selection and ordered: a day is kept when the person holds the role in
// at least one slot, and when the room is used in at least one slot.
SelectionStatement selectionStatement(const QString &listSql, const TimetableSelection &selection);

} // namespace timetable
