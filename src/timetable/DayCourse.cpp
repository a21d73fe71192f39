/*
 * Builds a DayCourse from the current row of a course Dataset. A null agency or slot time stays
 * apart from empty text. A null period date stays invalid, so covers leaves that side open.
 */
#include "DayCourse.h"

#include "Dataset.h"

namespace timetable {

namespace {

// Only a null gives none; an empty text stays text.
std::optional<QString> textOrNone(const Dataset &courses, const QString &column)
{
    if (courses.field(column).isNull())
        return std::nullopt;
    return courses.text(column);
}

} // namespace

bool DayCourse::covers(const QDate &date) const
{
    // Both ends are inclusive. With only `to` set, any date up to and including `to` is covered.
    return !(from.isValid() && date < from) && !(to.isValid() && date > to);
}

DayCourse dayCourseAt(const Dataset &courses)
{
    DayCourse course;
    course.id = idOf(courses.field(QStringLiteral("id")));
    course.code = courses.text(QStringLiteral("Sigla_Corso"));
    course.description = courses.text(QStringLiteral("descrizione_breve"));
    course.assigningAgency = textOrNone(courses, QStringLiteral("Agenzia_ass"));
    course.executingAgency = textOrNone(courses, QStringLiteral("Agenzia_esec"));
    for (int n = 1; n <= kSlotCount; ++n)
        course.times.at(std::size_t(n - 1)) = textOrNone(courses, QStringLiteral("ora") + QString::number(n));
    if (const QVariant from = courses.field(QStringLiteral("data_dal")); !from.isNull())
        course.from = from.toDate();
    if (const QVariant to = courses.field(QStringLiteral("data_al")); !to.isNull())
        course.to = to.toDate();
    return course;
}

} // namespace timetable
