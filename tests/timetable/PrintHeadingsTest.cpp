// The organisation's and an agency's heading on the prints: a field without
// a value, null or saved blank, is left out with its label.

#include "PrintHeadings.h"

#include <gtest/gtest.h>

using namespace timetable;

namespace {

// A one-row table with the organisation's column names, in heading order.
fb::Rows organisation(const QVariantList &values)
{
    return fb::Rows({"denom", "sigla", "local", "pr", "indir", "tel", "fax", "email", "sito"}, {values});
}

// Blank or whitespace-only values and nulls drop together with their label and separator. When the
// address and place are empty, the phone opens the second line, and the name alone gives a single
// line.
TEST(PrintHeadingsTest, AFieldWithoutValueIsLeftOutWithItsLabel)
{
    const QVariant null;
    const struct {
        const char *name;
        QVariantList row;
        const char *heading;
    } cases[] = {
        {"every field",
         {"Ente", "EF", "Torino", "TO", "Via Po 3", "011 1", "011 2", "e@x.it", "www.x.it"},
         "Ente \"EF\"  -  Torino (TO)\nVia Po 3 - Tel. 011 1  -  Fax 011 2\nE-Mail e@x.it - Sito www.x.it"},
        {"fax and site saved blank",
         {"Ente", "", "Torino", "TO", "Via Po 3", "011 1", "", "e@x.it", "  "},
         "Ente  -  Torino (TO)\nVia Po 3 - Tel. 011 1\nE-Mail e@x.it"},
        {"nulls",
         {"Ente", null, "Torino", null, "Via Po 3", null, "011 2", null, "www.x.it"},
         "Ente  -  Torino\nVia Po 3  -  Fax 011 2\nSito www.x.it"},
        {"no address, no place: phone opens its line",
         {"Ente", null, "", "", "", "011 1", "", "", ""},
         "Ente\nTel. 011 1"},
        {"nothing but the name", {"Ente", "", "", "", "", "", "", "", ""}, "Ente"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(organisationHeading(organisation(c.row)), QString::fromUtf8(c.heading)) << c.name;

    // The agency table names some columns differently; the heading is read from row 0.
    const fb::Rows agencies({"Denominazione", "sigla", "Localita", "pr", "Indirizzo", "Telefono", "fax", "email", "sito"},
                            {{"Agenzia", "", "Asti", "AT", "Via Roma 1", "", "0141", "", ""}});
    EXPECT_EQ(agencyHeading(agencies, 0), "Agenzia  -  Asti (AT)\nVia Roma 1  -  Fax 0141");
}

} // namespace
