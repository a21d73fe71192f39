// The titles of a list's columns, read from the query text.

#include "ColumnTitles.h"
#include "SharedQueries.h"

#include <gtest/gtest.h>

namespace {

// names holds one entry per select item, and the entry is empty where the item has no plain name.
struct WrittenCase {
    const char *name;
    const char *sql;
    QStringList names;
};

class WrittenNames : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenNames, AreReadFromTheSelectList)
{
    EXPECT_EQ(writtenColumnNames(QString::fromUtf8(GetParam().sql)), GetParam().names);
}

// The cases cover aliases with and without AS, dropped table prefixes, commas and FROM inside
// parentheses or quotes that must not split items, and a quoted alias that keeps its space.
INSTANTIATE_TEST_SUITE_P(
    Queries, WrittenNames,
    ::testing::Values(
        WrittenCase{"aliases", "select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria",
                    {"Categoria", "ID"}},
        WrittenCase{"table prefix and lower-case as", "select f04materie.id, sigla_mat as Sigla from f04materie",
                    {"id", "Sigla"}},
        WrittenCase{"expression with alias",
                    "select cogn_doc||' '||nome_doc as Docente, f07docenti.note from f07docenti",
                    {"Docente", "note"}},
        WrittenCase{"alias without AS", "select a.sigla_cso Corso from f12corsi a", {"Corso"}},
        WrittenCase{"commas and FROM inside functions and strings",
                    "select coalesce(a, 'x, from y') AS Uno, substring(b from 1 for 2) AS Due, c from t",
                    {"Uno", "Due", "c"}},
        WrittenCase{"no plain name", "select *, a + b, count(*) from t", {"", "", ""}},
        WrittenCase{"distinct and new lines", "SELECT DISTINCT\n  x AS Primo,\n  y\nFROM t", {"Primo", "y"}},
        WrittenCase{"quoted alias", "select a AS \"Ore previste\" from t", {"Ore previste"}}),
    [](const ::testing::TestParamInfo<WrittenCase> &info) {
        // Test names allow only letters, digits and '_', so "alias without AS" becomes
        // "alias_without_AS".
        std::string n = info.param.name;
        for (char &c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// A name written in the query keeps its capitals, so CF stays CF, and underscores become spaces
// with each word's first letter raised. EXTRA_COL, which is not in the select list, is still
// titled from its field name.
TEST(ColumnTitles, FollowTheTextWithSpacesAndCapitals)
{
    const QString sql = QStringLiteral("select piva AS Partita_Iva, dnasc_doc as Data_nascita, cofisc AS CF, "
                                       "figura, n_ud, id_cor from t");
    EXPECT_EQ(columnTitles(sql, {"PARTITA_IVA", "DATA_NASCITA", "CF", "FIGURA", "N_UD", "ID_COR", "EXTRA_COL"}),
              (QStringList{"Partita Iva", "Data Nascita", "CF", "Figura", "N Ud", "Id Cor", "Extra Col"}));
}

// Only these words regain their accent: Localita becomes Località and QUANTITA becomes QUANTITÀ
// with its capitals kept. Vita and Partita stay as written.
TEST(ColumnTitles, GiveBackTheAccentANameCannotCarry)
{
    const QString sql = QStringLiteral("select luogo_lab as Localita, att_did_lab as Attivita_didattiche, "
                                       "descr_uni as descrizione_unita, annualita, qunidid as QUANTITA, "
                                       "vita, partita from t");
    EXPECT_EQ(columnTitles(sql, {"LOCALITA", "ATTIVITA_DIDATTICHE", "DESCRIZIONE_UNITA", "ANNUALITA", "QUANTITA",
                                 "VITA", "PARTITA"}),
              (QStringList{"Località", "Attività Didattiche", "Descrizione Unità", "Annualità", "QUANTITÀ", "Vita",
                           "Partita"}));
}

// The shared queries built with "N" must give a written name for every select item; a failure
// prints the first 60 characters of the query.
TEST(ColumnTitles, EveryColumnOfTheSharedListsHasAWrittenName)
{
    const SharedQueries q = SharedQueries::build(QStringLiteral("N"));
    for (const QString &sql : {q.sql_mat, q.sql_doc, q.sql_cor, q.sql_cor2, q.sql_doma, q.sql_lim, q.sql_mod,
                               q.sql_uni, q.sql_rud, q.sql_str, q.sql_occ, q.sql_sta, q.sql_ora})
        EXPECT_FALSE(writtenColumnNames(sql).contains(QString())) << sql.left(60).toStdString();
}

// A key column is "id", in any case, or a name starting with id_. "idoneo" lacks the underscore
// and "h1_id_mat" does not start with id.
TEST(ColumnTitles, KeyColumns)
{
    for (const char *key : {"id", "ID", "id_cor", "ID_DOC"})
        EXPECT_TRUE(isKeyColumn(QString::fromLatin1(key))) << key;
    for (const char *other : {"idoneo", "Sigla", "h1_id_mat", "ore"})
        EXPECT_FALSE(isKeyColumn(QString::fromLatin1(other))) << other;
}

} // namespace
