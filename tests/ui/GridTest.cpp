// The lists of the pages as a planner reads them: titles as the query
// writes its aliases, key columns hidden, columns fitted to what they hold
// with the page's fixed widths on top, and a width the user sets kept.

#include "DatasetGrid.h"
#include "DocentiPage.h"
#include "MenuEntries.h"
#include "TablesFixture.h"

#include <QComboBox>
#include <QHeaderView>

namespace {

class GridTest : public TablesFixture {
protected:
    // Two trainers are added before the list opens. Dell'Orto has fifty W's as the address, a text
    // wider than any fitted column; Rossi has an empty address. Both get the same note.
    void SetUp() override
    {
        addTrainer("Dell'Orto", "Nicoletta", "DLLNCC75C15H501Z", QString(50, 'W'));
        addTrainer("Rossi", "Mario", "RSSMRA70A01H501U", "");
        // The list is opened through the menu entry, the path that applies the page's fixed
        // widths.
        MenuEntries::Docenti1Click(); // the list with the page's widths
    }
    void addTrainer(const QString &surname, const QString &name, const QString &taxCode, const QString &address)
    {
        dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, ore, cofisc_doc, via_doc, note) "
                      "VALUES (?, ?, 'Docente', 'N', ?, ?, 'Conoscere il foglio di calcolo')",
                      {surname, name, taxCode, address});
        dm->query.close();
    }
    DatasetGrid *grid() const { return widget<DatasetGrid>("dbg_doc"); }
    int column(const QString &name) const { return dm->t_doc.rows().columnIndex(name); }
    QString title(const QString &name) const
    {
        return dm->t_doc.headerData(column(name), Qt::Horizontal).toString();
    }
    // The width is measured with the grid's own font, so it can be compared directly with the
    // column widths.
    int textWidth(const QString &text) const { return grid()->fontMetrics().horizontalAdvance(text); }
};

TEST_F(GridTest, TitlesAreTheAliasesAsWrittenAndKeysAreHidden)
{
    const struct {
        const char *column, *title;
    } cases[] = {
        {"COGNOME", "Cognome"},       {"LUOGO_RESIDENZA", "Luogo Residenza"}, {"DATA_NASCITA", "Data Nascita"},
        {"CF", "CF"},                 {"FIGURA", "Figura"},                   {"EMAIL", "Email"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(title(c.column), c.title) << c.column;
    // The id column is hidden in the view but stays in the data, so each row still carries its
    // key, and that key is positive.
    EXPECT_TRUE(grid()->isColumnHidden(column("id")));
    EXPECT_FALSE(grid()->isColumnHidden(column("cognome")));
    EXPECT_TRUE(dm->t_doc.hasField("id")) << "the key stays in the list";
    EXPECT_EQ(dm->t_doc.rows().value(0, "id").toInt() > 0, true);
}

TEST_F(GridTest, ColumnsFitTheirContentWithinAMaximumAndTheFixedWidthsWin)
{
    const int cf = column("cf");
    EXPECT_GE(grid()->columnWidth(cf), textWidth("DLLNCC75C15H501Z")) << "a tax code is read whole";
    EXPECT_GE(grid()->columnWidth(column("cognome")), textWidth("Dell'Orto"));
    // Fifty W's are wider than the fitting allows, so the address column stops at kMaxFittedWidth.
    EXPECT_EQ(grid()->columnWidth(column("indirizzo")), DatasetGrid::kMaxFittedWidth) << "long texts are elided";
    // The note column sits at index 4, so the fixed width of 200 is checked on the right column.
    EXPECT_EQ(column("note"), 4);
    EXPECT_EQ(grid()->columnWidth(4), 200) << "the page's own width";
    EXPECT_EQ(grid()->horizontalHeader()->textElideMode(), Qt::ElideRight);
}

TEST_F(GridTest, AWidthTheUserSetsStaysAfterSavesAndSearches)
{
    const int surname = column("cognome");
    // resizeSection stands in for the user dragging the column's edge.
    grid()->horizontalHeader()->resizeSection(surname, 333); // as a drag of the column's edge
    grid()->clickRow(0);
    dialogs.answer("S");
    press("btn_salva_doc");
    // No notice means the save went through; the width set by hand must survive the list's
    // refresh.
    ASSERT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(grid()->columnWidth(surname), 333);

    press("AdvGlowButton24");
    type("edt_cosa", "rossi");
    // The search narrows the list to Rossi; the width set by hand must survive that reload as
    // well.
    press("btn_avvia_cerca");
    ASSERT_EQ(dm->t_doc.recordCount(), 1);
    EXPECT_EQ(grid()->columnWidth(surname), 333);
}

} // namespace
