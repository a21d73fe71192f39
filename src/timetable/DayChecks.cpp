/*
 * Checks a day in two stages, each of which stops at its first non-empty notice. contentNotice
 * looks at the day alone: required data, then complete pairs, then dayTimesNotice, then
 * tooLongNotice. dayNotice works on what was read from committed data: the date, then another day
 * of the course on that date, then three save steps in a fixed order. checkDay runs the read stage
 * only when the content stage passes.
 */
#include "DayChecks.h"

#include "DayDate.h"
#include "DayRow.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// Nothing yields empty text. Time embeds the slot number, so slot 3 gives "Orario della 3ª ora".
QString MissingData::caption() const
{
    switch (what) {
    case What::Nothing:
        break;
    case What::Course:
        return QStringLiteral("Corso");
    case What::Date:
        return QStringLiteral("Data");
    case What::Time:
        return QStringLiteral("Orario della %1ª ora").arg(slot);
    case What::Distribution:
        return QStringLiteral("almeno una Ripartizione (R.U.D.)");
    case What::Room:
        return QStringLiteral("almeno una Struttura/Aula");
    }
    return {};
}

MissingData missingData(const Day &day)
{
    using What = MissingData::What;
    // Both the course code and the course id must be present.
    if (blank(day.courseCode) || !day.courseId)
        return {What::Course};
    if (!day.date.isValid())
        return {What::Date};
    // Only the first kRequiredTimes slots need a time; any later slot may be blank.
    for (int n = 1; n <= kRequiredTimes; ++n)
        if (blank(day.slot(n).ora))
            return {What::Time, n};
    int firstDistribution = 0;
    int firstRoom = 0;
    // The loop runs downward so the last assignment is the lowest slot. With distributions in
    // slots 4 and 7, firstDistribution ends as 4; 0 means there is none.
    for (int n = kSlotCount; n >= 1; --n) {
        if (!blank(day.slot(n).rud))
            firstDistribution = n;
        if (!blank(day.slot(n).str))
            firstRoom = n;
    }
    // A missing distribution points at the first room's slot, or at slot 1 when there is no room
    // either.
    if (!firstDistribution)
        return {What::Distribution, firstRoom ? firstRoom : 1};
    if (!firstRoom)
        return {What::Room, firstDistribution};
    return {};
}

QString requiredDataNotice(const Day &day)
{
    // The pair check runs only once every required field is present.
    if (const MissingData missing = missingData(day); missing.what != MissingData::What::Nothing)
        return kMissingData + QStringLiteral("\rManca: ") + missing.caption();
    // A slot with just one of distribution and room refuses the day; both empty or both filled
    // pass.
    for (int n = 1; n <= kSlotCount; ++n)
        if (blank(day.slot(n).rud) != blank(day.slot(n).str))
            return kIncompletePair;
    return {};
}

QString duplicateDateNotice(const fb::Rows &sameDate, const Day &day)
{
    for (int r = 0; r < sameDate.rowCount(); ++r)
        if (idOf(sameDate.value(r, QStringLiteral("id_cor"))) == day.courseId
            && idOf(sameDate.value(r, QStringLiteral("id"))) != day.dayId)
            return kDuplicateDate;
    return {};
}

QString contentNotice(const Day &day)
{
    QString notice = requiredDataNotice(day);
    if (notice.isEmpty())
        notice = dayTimesNotice(day);
    if (notice.isEmpty())
        notice = tooLongNotice(day);
    return notice;
}

QString dayNotice(const DayUnderSave &day)
{
    QString notice = dateNotice(day);
    if (notice.isEmpty())
        notice = duplicateDateNotice(day.sameDate, day.day);
    // Each step runs only while no earlier check has produced a notice.
    for (const SaveStep step : {SaveStep::HeldElsewhere, SaveStep::DailyMaximum, SaveStep::PlannedHours})
        if (notice.isEmpty())
            notice = stepNotice(step, day);
    return notice;
}

QString checkDay(Tdm &dm, const Day &day)
{
    // Content is checked first, so a day that fails on its own opens no transaction.
    const QString notice = contentNotice(day);
    if (!notice.isEmpty())
        return notice;
    // Reads only: leaving the scope rolls the transaction back.
    WriteTransaction read(dm);
    return dayNotice(readDayUnderSave(read, day, loadedIn(day)));
}

} // namespace timetable
