/*
 * Builds the statement of the timetable prints by appending AND conditions to the list text and an
 * ORDER BY at the end, so the text passed in must already hold a WHERE clause. Each value is
 * appended to params in the same order as its "?", which keeps the two aligned. A person or a room
 * filter keeps a day when any of its slots holds the id.
 */
#include "TimetableSelection.h"

#include "SlotColumns.h"

#include <QStringList>

namespace timetable {

namespace {

// " AND (h1_<suffix>=? OR … OR h12_<suffix>=?)", the id bound twelve times.
void anySlot(SelectionStatement &statement, const QString &suffix, qint64 id)
{
    QStringList terms;
    for (int n = 1; n <= kSlotCount; ++n) {
        // The value is pushed inside the same loop as its term, so twelve terms get twelve values
        // in order.
        terms << slotColumn(n, suffix) + QStringLiteral("=?");
        statement.params << QVariant(id);
    }
    statement.sql += QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

std::optional<SlotContent> personContent(PersonRole role)
{
    // Each person role maps to what its slot columns hold; None gives no content.
    switch (role) {
    case PersonRole::Teacher:
        return SlotContent::Teacher;
    case PersonRole::Tutor:
        return SlotContent::Tutor;
    case PersonRole::CoTeacher:
        return SlotContent::CoTeacher;
    case PersonRole::None:
        break;
    }
    return std::nullopt;
}

QString roleSuffix(PersonRole role)
{
    const std::optional<SlotContent> content = personContent(role);
    // The suffix comes from the id-kind column spec of that content, so None gives an empty text.
    return content ? QString::fromLatin1(slotColumnSpec(*content, SlotColumnKind::Id).suffix) : QString();
}

PersonRole roleOfFigure(const QString &figura)
{
    // Matching is exact and case-sensitive: "tutor" or "docente" gives None.
    if (figura == QLatin1String("Docente"))
        return PersonRole::Teacher;
    if (figura == QLatin1String("Tutor"))
        return PersonRole::Tutor;
    if (figura == QLatin1String("Co-Docente"))
        return PersonRole::CoTeacher;
    return PersonRole::None;
}

SelectionStatement selectionStatement(const QString &listSql, const TimetableSelection &selection)
{
    SelectionStatement statement{listSql, {}};
    // The period applies only when both dates are valid; a single date filters nothing.
    if (selection.dal.isValid() && selection.al.isValid()) {
        statement.sql += QStringLiteral(" AND f20orario.data>=? AND f20orario.data<=?");
        statement.params << selection.dal << selection.al;
    }
    if (selection.course) {
        statement.sql += QStringLiteral(" AND f20orario.id_cor=?");
        statement.params << QVariant(*selection.course);
    }
    // A person without a role, or a role without a person, adds no condition.
    if (selection.person && selection.role != PersonRole::None)
        anySlot(statement, roleSuffix(selection.role), *selection.person);
    if (selection.room)
        anySlot(statement, QStringLiteral("id_str"), *selection.room);
    // The order is one of the two the page offers; anything else falls back
    // to the date, so no other text ever reaches the statement.
    const bool byCourse = selection.order == QLatin1String("sigla_corso, data");
    statement.sql += byCourse ? QStringLiteral(" ORDER BY sigla_corso, data") : QStringLiteral(" ORDER BY data");
    return statement;
}

} // namespace timetable
