/*
 * Refreshes the shared queries, then reopens the timetable list on the selection's text and bound
 * values and moves to its last row.
 */
#include "SelectedDays.h"

#include "Tdm.h"

namespace timetable {

void openSelectedDays(Tdm &module, const TimetableSelection &selection)
{
    module.imposta_sql_comuni();
    const SelectionStatement statement = selectionStatement(module.sql.sql_ora, selection);
    module.t_ora.reopen(statement.sql, statement.params);
    module.t_ora.last();
}

} // namespace timetable
