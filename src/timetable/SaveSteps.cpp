/*
 * Runs one step of the save's chain. stepNotice walks the rule table in order and asks each rule
 * of the step for its save check. It stops at the first rule's own notice, or else collects every
 * line, sorts the lines by slot and then by row of sameDate, and joins them under the step's
 * heading. readDayUnderSave gathers the one reading the checks share: the days on the same date
 * and the distributions concerned.
 */
#include "SaveSteps.h"

#include "RuleTable.h"
#include "SlotColumns.h"
#include "SlotHolders.h"
#include "WriteTransaction.h"

#include <algorithm>

namespace timetable {

namespace {

// For each slot from 1 to kSlotCount, every holder suffix is added, qualified with the table name
// so the join's columns cannot be ambiguous.
QString columnsOfHolders()
{
    QStringList columns;
    for (int n = 1; n <= kSlotCount; ++n)
        for (const rules::SlotHolder &holder : rules::slotHolders())
            columns << QStringLiteral("f20orario.") + slotColumn(n, QLatin1String(holder.suffix));
    return columns.join(QStringLiteral(", "));
}

QString headingOf(SaveStep step)
{
    switch (step) {
    // The date step has no heading, so its lines are joined without one.
    case SaveStep::Date:
        break;
    case SaveStep::HeldElsewhere:
        return kClashHeading;
    case SaveStep::DailyMaximum:
        return kDailyMaximumHeading;
    case SaveStep::PlannedHours:
        return kOverPlanHeading;
    }
    return {};
}

} // namespace

fb::Rows daysOn(WriteTransaction &read, const QDate &date)
{
    // The text is built once, on the first call; the date is its only bound value.
    static const QString sql = QStringLiteral("select f20orario.id, f20orario.id_cor, f12corsi.sigla_cso, ")
        + columnsOfHolders()
        + QStringLiteral(" from f20orario LEFT JOIN f12corsi ON f20orario.id_cor=f12corsi.id WHERE f20orario.data=?");
    return read.select(sql, {date});
}

DayUnderSave readDayUnderSave(WriteTransaction &read, const Day &day, const SlotDistributions &before)
{
    return {read, day, daysOn(read, day.date), before,
            readDistributions(read, distributionsOf(placedIn(day), before))};
}

QString stepNotice(SaveStep step, const DayUnderSave &day)
{
    QList<SaveLine> lines;
    for (const rules::Rule *rule : rules::ruleTable()) {
        if (rule->saveStep() != step)
            continue;
        const SaveFinding found = rule->saveCheck(day);
        if (!found.notice.isEmpty())
            return found.notice;
        lines << found.lines;
    }
    if (lines.isEmpty())
        return {};
    // The sort is stable, so lines with the same slot and row keep the order of their rules.
    std::stable_sort(lines.begin(), lines.end(), [](const SaveLine &a, const SaveLine &b) {
        return std::tie(a.slot, a.row) < std::tie(b.slot, b.row);
    });
    QStringList texts;
    for (const SaveLine &line : lines)
        texts << line.text;
    return headingOf(step) + texts.join(QLatin1Char('\r'));
}

} // namespace timetable
