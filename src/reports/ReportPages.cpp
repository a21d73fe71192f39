/*
 * Flattens a page for lookups: the texts of its text items, and the names of its bands in the
 * order they were placed.
 */
#include "ReportPages.h"

namespace reports {

QStringList Page::texts() const
{
    QStringList out;
    for (const PlacedBand &band : bands)
        for (const Item &item : band.items)
            if (item.kind == ItemKind::Text)
                out << item.text;
    return out;
}

QStringList Page::bandNames() const
{
    QStringList out;
    for (const PlacedBand &band : bands)
        out << band.name;
    return out;
}

} // namespace reports
