/*
 * Opens the timetable form's lists on the data module's datasets and reads the organisation's
 * settings. openSavedDays, openCourses and openPickLists first call imposta_sql_comuni, so the
 * shared texts in module.sql are rebuilt before they are reopened, each with its ORDER BY
 * appended. readSlotTimesSetting and openPickLists copy values out of their datasets and close the
 * ones not kept open for the form.
 */
#include "TimetableFormLists.h"

#include "RiepilogoRows.h"
#include "SharedQueries.h"
#include "Tdm.h"

namespace timetable {

SlotTimesSetting readSlotTimesSetting(Tdm &module)
{
    Dataset &ente = module.t_ente;
    ente.reopen(QStringLiteral("select * from f01ente"));
    SlotTimesSetting setting;
    // Always twelve entries: with no organisation row each is an empty text, so callers can index
    // 0 to 11.
    for (int n = 1; n <= 12; ++n)
        setting.times << (ente.isEmpty() ? QString() : ente.text(QStringLiteral("ora") + QString::number(n)));
    setting.hourWidth = ente.isEmpty() ? QString() : ente.text(QStringLiteral("larghezza_ora"));
    ente.close();
    return setting;
}

void openSavedDays(Tdm &module)
{
    module.imposta_sql_comuni();
    module.t_ora.reopen(module.sql.sql_ora_elenco + QStringLiteral(" ORDER BY data"));
    // Leaves the cursor on the last row, the latest date under this ORDER BY.
    module.t_ora.last();
}

void openCourses(Tdm &module)
{
    module.imposta_sql_comuni();
    module.t_cor.reopen(module.sql.sql_cor2);
}

SearchNames openPickLists(Tdm &module)
{
    module.imposta_sql_comuni();
    const SharedQueries &sql = module.sql;
    module.t_rud.reopen(sql.sql_rud + QStringLiteral(" order by corso, sigla_modulo, nud"));
    module.t_cor.reopen(sql.sql_cor2);
    module.t_doc.reopen(sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome"));
    SearchNames names;
    // Built row by row, so the names keep the trainer dataset's surname and name order.
    for (int r = 0; r < module.t_doc.recordCount(); ++r)
        names.trainers << module.t_doc.rows().value(r, QStringLiteral("Cognome")).toString() + QLatin1Char(' ')
                              + module.t_doc.rows().value(r, QStringLiteral("Nome")).toString();
    // The subjects are only read into the search names; this dataset is closed again just after.
    module.t_mat.reopen(sql.sql_mat + QStringLiteral("ORDER BY Sigla"));
    for (int r = 0; r < module.t_mat.recordCount(); ++r)
        names.subjects << module.t_mat.rows().value(r, QStringLiteral("Sigla")).toString();
    module.t_mat.close();
    module.t_str.reopen(sql.sql_str + QStringLiteral(" ORDER BY Sigla"));
    module.t_note.reopen(SharedQueries::notes());
    module.t_age.reopen(SharedQueries::agencies());
    return names;
}

void openSummaryModules(Tdm &module, const Id &course)
{
    // With a course, the filtered variant of the text binds its id; without one, the unfiltered
    // variant lists every course's modules.
    if (course)
        module.t_mod.reopen(sqlModuliRiepilogo(true), {*course});
    else
        module.t_mod.reopen(sqlModuliRiepilogo(false));
}

} // namespace timetable
