/*
 * Builds the statements behind the day editor's lists from the shared query texts, appending only
 * ordering and filter clauses whose values are bound, and picks the active course codes out of a
 * loaded course list.
 */
#include "DayEditorLists.h"

#include "Dataset.h"

namespace timetable {

Statement allCourses(const SharedQueries &sql)
{
    return {sql.sql_cor, {}};
}

Statement coursesToChoose(const SharedQueries &sql)
{
    return {sql.sql_cor2, {}};
}

Statement savedDays(const SharedQueries &sql, const QString &courseCode)
{
    // An empty code means no course filter and no bound value.
    if (courseCode.isEmpty())
        return {sql.sql_ora_elenco + QStringLiteral(" ORDER BY data"), {}};
    return {sql.sql_ora_elenco + QStringLiteral(" AND f12corsi.sigla_cso=? ORDER BY data"), {courseCode}};
}

Statement allTrainers(const SharedQueries &sql)
{
    return {sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome"), {}};
}

Statement roomUnavailability(const SharedQueries &sql, qint64 roomId)
{
    return {sql.sql_occ + QStringLiteral(" AND id_lab=? ORDER BY struttura, ng"), {roomId}};
}

QStringList activeCourseCodes(const Dataset &courses)
{
    QStringList codes;
    // Columns are read by name row by row; a course counts as active only when attivo is exactly
    // "S".
    for (int r = 0; r < courses.recordCount(); ++r)
        if (courses.rows().value(r, QStringLiteral("attivo")).toString() == QLatin1String("S"))
            codes << courses.rows().value(r, QStringLiteral("Sigla_Corso")).toString();
    return codes;
}

} // namespace timetable
