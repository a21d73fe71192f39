/*
 * Looks up a band's items by name: find returns the first match or null, and item throws a
 * ReportError naming both the item and the band.
 */
#include "ReportBand.h"

#include "ReportError.h"

namespace reports {

Item *Band::find(const QString &itemName)
{
    for (Item &i : items)
        if (i.name == itemName)
            return &i;
    return nullptr;
}

const Item *Band::find(const QString &itemName) const
{
    // Reuses the non-const search and hands the result back as const.
    return const_cast<Band *>(this)->find(itemName);
}

Item &Band::item(const QString &itemName)
{
    if (Item *found = find(itemName))
        return *found;
    throw ReportError(QStringLiteral("Elemento \"%1\" inesistente nella banda \"%2\" del report.")
                          .arg(itemName, name));
}

} // namespace reports
