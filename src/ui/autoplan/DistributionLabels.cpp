/*
 * Helpers that turn a distribution or a course of a PlanProblem into what the planning screens
 * show: a colour derived from the id alone, a short label, the course code and a period text.
 * Lookups scan the problem's lists linearly and fall back to a default instead of failing when an
 * id is absent.
 */
#include "DistributionLabels.h"

#include "DateText.h"

#include <cmath>

namespace planform {

using namespace timetable::autoplan;

QColor distributionColour(qint64 distributionId)
{
    // Hues a golden angle apart: neighbouring ids get clearly different
    // colours; saturation and value vary a little to tell more of them apart.
    const double hue = std::fmod(double(distributionId) * 137.508, 360.0);
    const int saturation = 60 + int(distributionId % 3) * 25;
    const int value = 255 - int((distributionId / 3) % 2) * 20;
    return QColor::fromHsv(int(hue), saturation, value);
}

QString distributionLabel(const PlanProblem &problem, const PlanDistribution &distribution)
{
    const timetable::rules::DistributionFacts &facts = distribution.facts;
    // The problem's trainer name is used first; the name in the distribution's facts, with spaces
    // collapsed, is used only when that one is blank.
    QString trainer = problem.trainerNames.value(facts.trainerId).trimmed();
    if (trainer.isEmpty())
        trainer = facts.trainerName.simplified();
    return QStringLiteral("%1 UD%2 %3").arg(facts.moduleCode.trimmed(), facts.nud.trimmed(), trainer.toUpper());
}

const PlanDistribution *findDistribution(const PlanProblem &problem, qint64 distributionId)
{
    // The returned pointer points into problem.distributions, so it is valid only while that
    // problem is alive.
    for (const PlanDistribution &d : problem.distributions)
        if (d.facts.id == distributionId)
            return &d;
    return nullptr;
}

QString courseCode(const PlanProblem &problem, qint64 courseId)
{
    for (const PlanCourse &c : problem.courses)
        if (c.id == courseId)
            return c.code;
    return QString::number(courseId);
}

QString periodText(const QDate &from, const QDate &to)
{
    // Both ends must be valid; a single missing date is enough to give "senza date".
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("senza date");
    return dateText(from) + QStringLiteral(" – ") + dateText(to);
}

} // namespace planform
