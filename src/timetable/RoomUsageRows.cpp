/*
 * Reads what the room-usage summaries need, each through readList into a list of its own, and
 * picks the summary kind: the generic one counts every room, the detailed one counts modules.
 */
#include "RoomUsageRows.h"

#include "ListCopy.h"
#include "RoomUsage.h"
#include "Tdm.h"

namespace timetable {

fb::Rows readAllRooms(Tdm &module)
{
    return readList(module, QStringLiteral("t_str"), module.sql.sql_str + QStringLiteral(" ORDER BY Sigla, id"));
}

fb::Rows readModules(Tdm &module)
{
    return readList(module, QStringLiteral("t_mod"),
                    module.sql.sql_mod + QStringLiteral(" ORDER BY sigla_corso, sigla"));
}

fb::Rows readOrganisation(Tdm &module)
{
    // Every column of the organisation table is read, because every column becomes a template
    // field.
    return readList(module, QStringLiteral("t_ente"), QStringLiteral("select * from f01ente"));
}

QString roomUsageSummary(Tdm &module, RoomUsageKind kind, const fb::Rows &days)
{
    return kind == RoomUsageKind::Generic ? roomUsageGeneric(days, readAllRooms(module))
                                          : roomUsageDetailed(days, readModules(module));
}

} // namespace timetable
