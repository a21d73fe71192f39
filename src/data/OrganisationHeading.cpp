/*
 * Makes the organisation's list heading, either from a dataset already on its row or by reopening
 * t_ente on f01ente.
 */
#include "OrganisationHeading.h"

#include "Dataset.h"
#include "FbError.h"
#include "HeadingText.h"
#include "Tdm.h"

QString organisationListHeading(const Dataset &ente)
{
    // A closed or empty dataset has current row -1, which gives an empty heading.
    if (ente.currentRow() < 0)
        return {};
    return headingText(ente.rows(), ente.currentRow(), kOrganisationColumns, HeadingLayout::Lists);
}

QString readOrganisationListHeading()
{
    try {
        // Closed first, so the new text is the one the next open() runs.
        dm->t_ente.close();
        dm->t_ente.setSql(QStringLiteral("select * from f01ente"));
        dm->t_ente.open();
        const QString heading = dm->t_ente.isEmpty() ? QString() : organisationListHeading(dm->t_ente);
        dm->t_ente.close();
        return heading;
    } catch (const fb::Error &) {
        return {};
    }
}
