/*
 * Reopens t_ente on f01ente and reads the twelve slot times, columns ora1 to ora12, from its
 * current row.
 */
#include "OrganisationRow.h"

#include "Tdm.h"

void openOrganisationRow(Tdm &dm)
{
    dm.t_ente.close();
    dm.t_ente.setSql(QStringLiteral("select * from f01ente"));
    dm.t_ente.open();
}

QStringList organisationSlotTimes(Tdm &dm)
{
    openOrganisationRow(dm);
    QStringList times;
    // When there is no row, the list stays empty rather than holding twelve blanks.
    if (!dm.t_ente.isEmpty())
        for (int n = 1; n <= 12; ++n)
            times << dm.t_ente.text(QStringLiteral("ora%1").arg(n));
    dm.t_ente.close();
    return times;
}
