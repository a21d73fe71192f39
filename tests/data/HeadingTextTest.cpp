// The organisation's heading in the layout of the master-data lists: the
// title line, then the address line after a CR only when it has text; a
// field without a value, null or saved blank, is left out with its label.
// (The timetable's layout is tested with its prints' headings.)

#include "HeadingText.h"

#include <gtest/gtest.h>

namespace {

fb::Rows organisation(const QVariantList &values)
{
    return fb::Rows({"denom", "sigla", "local", "pr", "piva", "indir", "tel", "fax", "email", "sito"}, {values});
}

TEST(HeadingTextTest, ListsLayout)
{
    const QVariant null;
    const struct {
        const char *name;
        QVariantList row;
        const char *heading;
    } cases[] = {
        {"every field (no fax on the lists)",
         {"Ente", "EF", "Torino", "TO", "0123", "Via Po 3", "011 1", "011 2", "e@x.it", "www.x.it"},
         "Ente \"EF\"  -  Torino (TO)  -  p.iva 0123\rVia Po 3 - Tel. 011 1 - E-Mail e@x.it - Sito www.x.it"},
        {"blanks and nulls left out",
         {"Ente", "", "Torino", null, null, "Via Po 3", "", "011 2", null, "  "},
         "Ente  -  Torino\rVia Po 3"},
        {"no address: the phone opens the second line",
         {"Ente", null, "", "", "", "", "011 1", "", "", ""},
         "Ente\rTel. 011 1"},
        {"nothing but the name: one line", {"Ente", "", "", "", "", "", "", "", "", ""}, "Ente"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(headingText(organisation(c.row), 0, kOrganisationColumns, HeadingLayout::Lists),
                  QString::fromUtf8(c.heading))
            << c.name;
}

} // namespace
