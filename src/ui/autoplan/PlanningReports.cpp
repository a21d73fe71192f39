/*
 * Builds the Italian texts of planning: the question before accepting a proposal and the report
 * after it, the question before undoing the last planning and its report, and the label of the
 * last planning. Lines are separated by "\r", and each refused or kept day becomes one line with
 * its course code, date and notice.
 */
#include "PlanningReports.h"

#include "DateText.h"

#include <QSet>

namespace planform {

using namespace timetable::autoplan;

namespace {

QString dayLine(const timetable::Day &day, const QString &notice)
{
    // Line breaks in the notice become spaces, so each day stays on one line of the report.
    return QStringLiteral("%1 %2: %3")
        .arg(day.courseCode, dateText(day.date), QString(notice).replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

QString when(const QDateTime &at)
{
    return QStringLiteral("%1 alle %2").arg(dateText(at.date()), at.time().toString(QStringLiteral("HH:mm")));
}

} // namespace

int proposedDayCount(const Proposal &proposal)
{
    // A day is one course on one date: two lessons of a course on the same date count once, while
    // the same date in two courses counts twice.
    QSet<QPair<qint64, qint64>> days;
    for (const PlannedLesson &l : proposal.lessons)
        days.insert({l.courseId, l.date.toJulianDay()});
    return int(days.size());
}

QString acceptQuestion(const Proposal &proposal)
{
    return QStringLiteral("Salvare nell'orario i %1 giorni proposti (%2 ore di lezione)?\r"
                          "Ogni giorno passa dai controlli del salvataggio: un giorno rifiutato viene elencato e "
                          "gli altri vengono salvati.")
        .arg(proposedDayCount(proposal))
        .arg(proposal.placed());
}

QString acceptanceReport(const Acceptance &acceptance)
{
    QString text = QStringLiteral("Giorni salvati: %1.").arg(acceptance.saved.size());
    // With nothing refused, the report is only the count of saved days.
    if (acceptance.refused.isEmpty())
        return text;
    text += QStringLiteral("\rGiorni non salvati: %1.").arg(acceptance.refused.size());
    for (const auto &[day, notice] : acceptance.refused)
        text += QStringLiteral("\r") + dayLine(day, notice);
    return text;
}

QString undoQuestion(const QPair<QDateTime, int> &last)
{
    return QStringLiteral("Annullare la pianificazione del %1 (%2 giorni)?\r"
                          "I giorni rimasti come la pianificazione li ha salvati tornano come erano prima; quelli "
                          "modificati da allora restano come sono.")
        .arg(when(last.first))
        .arg(last.second);
}

QString undoReport(const PlanningUndo &undo)
{
    // This is checked first, so a planning with no record reads as nothing to undo rather than as
    // zero days restored.
    if (undo.nothingRecorded)
        return QStringLiteral("Non c'è una pianificazione da annullare.");
    QString text = QStringLiteral("Giorni ripristinati: %1.").arg(undo.restored.size());
    if (undo.kept.isEmpty())
        return text;
    text += QStringLiteral("\rGiorni lasciati come sono: %1.").arg(undo.kept.size());
    for (const auto &[day, why] : undo.kept)
        text += QStringLiteral("\r") + dayLine(day, why);
    return text;
}

QString lastPlanningText(const std::optional<QPair<QDateTime, int>> &last)
{
    if (!last)
        return QStringLiteral("Nessuna pianificazione da annullare.");
    return QStringLiteral("Ultima pianificazione: %1, %2 giorni.").arg(when(last->first)).arg(last->second);
}

} // namespace planform
