#include "OrganisationHeading.h"

#include "Dataset.h"
#include "FbError.h"
#include "HeadingText.h"
#include "Tdm.h"

QString organisationListHeading(const Dataset &ente)
{
    auto value = [&](const char *column) { return ente.field(QLatin1String(column)); };
    // A field without a value is left out with its label.
    QString h = fieldText(value("denom"));
    if (const QString sigla = fieldText(value("sigla")); !sigla.isEmpty())
        h += QStringLiteral(" \"") + sigla + QStringLiteral("\"");
    appendField(h, QStringLiteral("  -  "), QString(), placeText(value("local"), value("pr")));
    appendField(h, QStringLiteral("  -  "), QStringLiteral("p.iva "), value("piva"));
    QString address = fieldText(value("indir"));
    appendField(address, QStringLiteral(" - "), QStringLiteral("Tel. "), value("tel"));
    appendField(address, QStringLiteral(" - "), QStringLiteral("E-Mail "), value("email"));
    appendField(address, QStringLiteral(" - "), QStringLiteral("Sito "), value("sito"));
    return address.isEmpty() ? h : h + QStringLiteral("\r") + address;
}

QString readOrganisationListHeading()
{
    try {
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
