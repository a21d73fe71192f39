#pragma once
// A course is active ("S") or ceased ("N"): the lists that offer courses
// leave the ceased ones out. The flag is written at once, outside any
// editing: one course, or every course ending before or after a date.
// A failure rolls the statement back and throws fb::Error.

#include <QDate>

class Tdm;

void setCourseActive(Tdm &dm, qint64 courseId, bool active);
enum class EndingSide { Before, After };
void setCoursesActiveByEnd(Tdm &dm, EndingSide side, const QDate &date, bool active);
