/*
 * Runs three checks on the saved days in turn: integrity, the lesson rules from `from`, and the
 * planned shape. It turns each check's findings into strings and passes them to report, together
 * with the milliseconds that t.restart() measured since the previous step.
 */
#include "SavedDayChecks.h"

#include "IntegrityCheck.h"
#include "LessonCheckRun.h"
#include "PlanShape.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kShown = 5;

// Prints the count and time on one line, then at most kShown findings. It returns the full count
// so that callers can add the results up.
int report(const char *what, const QStringList &findings, qint64 ms)
{
    std::printf("  %-34s %6lld   (%lld ms)\n", what, qlonglong(findings.size()), qlonglong(ms));
    for (int i = 0; i < findings.size() && i < kShown; ++i)
        std::printf("      %s\n", qPrintable(findings.at(i)));
    return int(findings.size());
}

} // namespace

int printSavedDayChecks(Tdm &dm, const QDate &from)
{
    QElapsedTimer t;
    t.start();
    QStringList integrity;
    for (const integrity::Finding &f : integrity::checkIntegrity(dm))
        integrity << f.text;
    int total = report("integrity findings", integrity, t.restart());

    QStringList lessons;
    for (const timetable::rules::Violation &v : timetable::rules::checkSavedLessons(dm, {from, true}))
        lessons << QStringLiteral("%1 %2 slot %3: %4")
                       .arg(v.courseCode, v.date.toString(Qt::ISODate))
                       .arg(v.slot)
                       .arg(v.what);
    total += report("lesson check violations", lessons, t.restart());
    const QStringList shape = planted::planShapeFindings(dm);
    total += report("lesson shape and order faults", shape, t.restart());
    return total;
}
