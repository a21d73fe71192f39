/*
 * Counts the slots each subject holds on the day, checks them against the subject's daily maximum
 * read from f04materie inside the save's transaction, and builds one notice line per subject over
 * it.
 */
#include "DayMaxima.h"

#include "PlanningFacts.h"
#include "WriteTransaction.h"

#include <QMap>

namespace timetable {

QString dailyMaximumNotice(WriteTransaction &read, const Day &day)
{
    // Kept besides the map because QMap iterates by id, not by first slot.
    QList<qint64> subjects; // in the order of their first slot
    QMap<qint64, QList<int>> slotsOf;
    for (int n = 1; n <= kSlotCount; ++n)
        if (const Id &subject = day.slot(n).id_mat) {
            if (!slotsOf.contains(*subject))
                subjects << *subject;
            slotsOf[*subject] << n;
        }
    QStringList lines;
    for (const qint64 subject : subjects) {
        const fb::Rows row = read.select(QStringLiteral("select sigla_mat, maxh from f04materie where id=?"), {subject});
        // A subject no longer in f04materie is skipped.
        if (row.isEmpty())
            continue;
        const std::optional<int> maximum = rules::dailyMaximumOf(row.value(0, 1));
        const QList<int> held = slotsOf.value(subject);
        // No maximum never refuses; ITA in slots 1, 2 and 5 with a maximum of 2 gives 3 > 2 and a
        // line.
        if (!maximum || held.size() <= *maximum)
            continue;
        QStringList ordinals;
        for (const int n : held)
            ordinals << QString::number(n) + QStringLiteral("ª");
        lines << QStringLiteral("Materia %1: %2 ore (%3 ora), oltre il massimo di %4 ore nel giorno")
                     .arg(row.value(0, 0).toString().trimmed(), QString::number(held.size()),
                          ordinals.join(QStringLiteral(", ")), QString::number(*maximum));
    }
    // Lines are joined by CR, as the heading ends with one.
    return lines.isEmpty() ? QString() : kDailyMaximumHeading + lines.join(QLatin1Char('\r'));
}

} // namespace timetable
