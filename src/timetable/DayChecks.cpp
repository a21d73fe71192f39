#include "DayChecks.h"

#include "DayClashes.h"
#include "DayDate.h"
#include "DayMaxima.h"
#include "DayRow.h"
#include "PlanningRules.h"
#include "WriteTransaction.h"

namespace timetable {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// "Ora 3) [2 - M1] : Ore previste 10   -   Ore assegnate 9"
QString reportLine(int slot, const Distribution &d)
{
    return QStringLiteral("Ora %1) %2 : Ore previste %3   -   Ore assegnate %4")
        .arg(QString::number(slot), d.label(), QString::number(d.hprev), QString::number(d.hassegn));
}

} // namespace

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
    if (blank(day.courseCode) || !day.courseId)
        return {What::Course};
    if (!day.date.isValid())
        return {What::Date};
    for (int n = 1; n <= kRequiredTimes; ++n)
        if (blank(day.slot(n).ora))
            return {What::Time, n};
    int firstDistribution = 0;
    int firstRoom = 0;
    for (int n = kSlotCount; n >= 1; --n) {
        if (!blank(day.slot(n).rud))
            firstDistribution = n;
        if (!blank(day.slot(n).str))
            firstRoom = n;
    }
    if (!firstDistribution)
        return {What::Distribution, firstRoom ? firstRoom : 1};
    if (!firstRoom)
        return {What::Room, firstDistribution};
    return {};
}

QString requiredDataNotice(const Day &day)
{
    if (const MissingData missing = missingData(day); missing.what != MissingData::What::Nothing)
        return kMissingData + QStringLiteral("\rManca: ") + missing.caption();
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

QString plannedHoursNotice(const Day &day, const SlotDistributions &before, const Distributions &known)
{
    const SlotDistributions after = placedIn(day);
    QStringList lines;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!after[i])
            continue;
        const qint64 id = *after[i];
        const auto it = known.find(id);
        if (it == known.end())
            return QStringLiteral("Ora %1: la ripartizione assegnata non è più presente in archivio!").arg(i + 1);
        const int piu = slotsHolding(after, id);
        const int meno = slotsHolding(before, id);
        if (planning::remainingHours(int(it->hprev), int(it->hassegn) + piu - meno) < 0)
            lines << reportLine(i + 1, *it);
    }
    return lines.isEmpty() ? QString() : kOverPlanHeading + lines.join(QLatin1Char('\r'));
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

QString dayNotice(WriteTransaction &read, const Day &day, const SlotDistributions &before,
                  const Distributions &known)
{
    QString notice = dateNotice(read, day);
    if (!notice.isEmpty())
        return notice;
    const fb::Rows sameDate = daysOn(read, day.date);
    notice = duplicateDateNotice(sameDate, day);
    if (notice.isEmpty())
        notice = clashNotice(sameDate, day);
    if (notice.isEmpty())
        notice = dailyMaximumNotice(read, day);
    if (notice.isEmpty())
        notice = plannedHoursNotice(day, before, known);
    return notice;
}

QString checkDay(Tdm &dm, const Day &day)
{
    const QString notice = contentNotice(day);
    if (!notice.isEmpty())
        return notice;
    // Reads only: leaving the scope rolls the transaction back.
    WriteTransaction read(dm);
    return dayNotice(read, day, loadedIn(day), readDistributions(read, distributionsOf(placedIn(day))));
}

} // namespace timetable
