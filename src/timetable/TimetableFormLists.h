#pragma once
// The lists the timetable form shows, each opened on its dataset of the
// data module with the shared list texts (rebuilt first from the course
// filter), and what the form reads once from the organisation's row.

#include "TimetableDay.h"

#include <QString>
#include <QStringList>

class Tdm;

namespace timetable {

// The organisation's twelve slot times (empty texts when it has no row)
// and the hour-column width as stored.
struct SlotTimesSetting {
    QStringList times;
    QString hourWidth;
};
// Read on the organisation's dataset, which is left closed.
SlotTimesSetting readSlotTimesSetting(Tdm &module);

// The saved days as the day editor lists them, by date, at the last.
void openSavedDays(Tdm &module);

// The courses not ceased.
void openCourses(Tdm &module);

// What the day editor's searches offer: "Surname Name" of every trainer
// and the code of every subject, in the lists' order.
struct SearchNames {
    QStringList trainers, subjects;
};
// The lists the form's pages pick from: the distributions (by course,
// module, unit), the courses not ceased, the trainers (by name), the
// rooms (by code), the stock notes and the agencies. The subjects are
// read for the search and their list closed again.
SearchNames openPickLists(Tdm &module);

// The modules of the course summary's page: the chosen course's, or
// every course's when none is chosen.
void openSummaryModules(Tdm &module, const Id &course);

} // namespace timetable
