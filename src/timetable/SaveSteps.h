#pragma once
// The day save's chain of checks, and what its steps read. The chain runs
// before the user confirms the save and again inside the save's
// transaction, on the same reading of the committed data (readDayUnderSave)
// and the same steps, so the two can never differ. The rules of a slot
// (RuleTable) each name the step their save check belongs to.

#include "DayCounters.h"
#include "Distributions.h"
#include "Rows.h"
#include "TimetableDay.h"

#include <QList>
#include <QString>

class WriteTransaction;

namespace timetable {

// The steps of the chain that read the table of rules, in the chain's
// order. Between the date and the other courses' days the chain checks the
// course's own period and a second day of the course on the date.
enum class SaveStep {
    Date,          // the date itself: one notice, the first rule's
    HeldElsewhere, // trainers and rooms another course holds in the same slot
    DailyMaximum,  // the subjects' hours in the day
    PlannedHours,  // the distributions' hours against their plan
};

inline const QString kClashHeading =
    QStringLiteral("Le assegnazioni che si vogliono registrare sono già presenti in altri corsi... Verificare:\r");
inline const QString kDailyMaximumHeading = QStringLiteral(
    "Le ore che si vogliono registrare superano il massimo giornaliero della materia... Verificare:\r");
inline const QString kOverPlanHeading =
    QStringLiteral("Le ore che si vogliono registrare sono superiori a quelle previste... Verificare:\r");

// What the chain reads of a day inside its transaction, once: the day,
// the saved days of its date (every course: id, id_cor, sigla_cso and the
// trainers and rooms of each slot), the distributions the day held before
// (already counted in the assigned hours) and those it names before or
// after, as committed now.
struct DayUnderSave {
    WriteTransaction &read;
    const Day &day;
    fb::Rows sameDate;
    SlotDistributions before;
    Distributions known;
};
DayUnderSave readDayUnderSave(WriteTransaction &read, const Day &day, const SlotDistributions &before);

// The saved days of a date, every course, as DayUnderSave::sameDate.
fb::Rows daysOn(WriteTransaction &read, const QDate &date);

// One line of a step's notice, with its place: lines of one step are told
// in slot order, then in the order of the other day (row of sameDate) they
// name, then in the order of the rules.
struct SaveLine {
    int slot = 0;
    int row = 0;
    QString text;
};

// What one rule's save check finds: a notice of its own that refuses the
// day at once, or lines told under its step's heading; nothing when the
// day keeps the rule.
struct SaveFinding {
    QString notice;
    QList<SaveLine> lines;
};

// The notice of one step: the first notice of its rules (in the table's
// order), or their lines under the step's heading; empty when the day
// keeps every rule of the step.
QString stepNotice(SaveStep step, const DayUnderSave &day);

} // namespace timetable
