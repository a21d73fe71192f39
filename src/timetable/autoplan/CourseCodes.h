#pragma once
// The courses a planner names by their codes (sigla), as the command line
// takes them.

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

class Tdm;

namespace timetable::autoplan {

// The ids of the active courses with those codes, in the order given; the
// Italian notice when a code names no course, more than one, or a course
// that is not active.
std::variant<QList<qint64>, QString> coursesByCode(Tdm &dm, const QStringList &codes);

} // namespace timetable::autoplan
