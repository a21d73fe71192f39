/*
 * Exercises a Dataset over the test database: opening a query, the current row, locate, cell
 * access through the model interface and through the field name, and closing. It also checks that
 * dates come out as text with the day first and that a null date gives empty text.
 */
#include "DataFixture.h"
#include "FbError.h"

class DatasetTest : public DataFixture {};

TEST_F(DatasetTest, ListWithCurrentRowLocateAndModel)
{
    for (const char *n : {"Zeta", "alfa", "Beta"})
        dm->query.run("INSERT INTO f05cat_materie (descr_cat) VALUES (?)", {n});
    Dataset &t = dm->t_cat;
    t.setSql("select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria");
    t.open();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.currentRow(), 0);
    EXPECT_EQ(t.headerData(0, Qt::Horizontal).toString(), "Categoria");
    // The column name is matched regardless of case in both calls, while the third argument
    // decides whether the value is; "ALFA" finds "alfa" only when it is true.
    EXPECT_TRUE(t.locate("categoria", "ALFA", true));
    EXPECT_EQ(t.text("Categoria"), "alfa");
    EXPECT_FALSE(t.locate("categoria", "ALFA", false));
    EXPECT_EQ(t.text("Categoria"), "alfa"); // no move when not found
    t.last();
    EXPECT_EQ(t.currentRow(), 2);
    // The query orders by Categoria, and here "Beta" sorts before "Zeta" and "alfa", so it is row
    // 0 while last() moves to row 2.
    EXPECT_EQ(t.data(t.index(0, 0)).toString(), "Beta");
    t.close();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.currentRow(), -1);
    // Once closed, the current row is -1 and field access throws fb::Error instead of returning an
    // empty value.
    EXPECT_THROW(t.field("Categoria"), fb::Error);
}

TEST_F(DatasetTest, DatesShowDayFirst)
{
    dm->query.run("INSERT INTO f12corsi (sigla_cso, attivo, data_dal) VALUES ('C1', 'S', ?)", {QDate(2025, 2, 1)});
    dm->t_cor.setSql(dm->sql.sql_cor);
    dm->t_cor.open();
    // The stored date 2025-02-01 reads as 01/02/2025, and the unset data_al column reads as an
    // empty string.
    EXPECT_EQ(dm->t_cor.text("data_dal"), "01/02/2025");
    EXPECT_EQ(dm->t_cor.text("data_al"), "");
}
