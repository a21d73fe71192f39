#pragma once
// The planner's own rules checked on the saved days of a database (the
// timetable's rules are the integrity check's and the lesson checks'):
// every lesson a block of 2-4 consecutive slots (a distribution's last
// lesson may be shorter), one lesson a day per distribution, at most 6
// hours a day per teacher over all courses, each lesson within its
// distribution's period, within a module no lesson of a unit before every
// hour of its lower units is placed on an earlier date, and the same for
// a prerequisite before the distribution that names it.

#include <QStringList>

class Tdm;

namespace planted {

// One line per fault, empty when the saved days keep every rule.
QStringList planShapeFindings(Tdm &dm);

} // namespace planted
