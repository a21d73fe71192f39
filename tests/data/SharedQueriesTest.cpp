/*
 * Checks the SQL texts that SharedQueries::build produces, first as strings and then by running
 * each one on a real schema. The string test pins the length, opening and closing of the timetable
 * query and compares the two course queries up to their WHERE. It also requires the texts that
 * forms extend to end in a blank. The run test takes the data module's copy, appends the ordering
 * each form adds and opens each text through the shared t_tmp dataset, turning any fb::Error into
 * a failure that shows the SQL.
 */
#include "DataFixture.h"
#include "FbError.h"

TEST(SharedQueriesTest, TextsAsTheProgramWritesThem)
{
    const SharedQueries q = SharedQueries::build("N");
    // An exact length catches any change inside the long timetable query that the start and end
    // checks below would miss.
    EXPECT_EQ(q.sql_ora.size(), 3463);
    EXPECT_TRUE(q.sql_ora.startsWith("select giorno, data, h1_ora||cr||h1_de_rud||cr||h1_de_mat||cr||h1_de_doc||"
                                     "cr||h1_de_str||cr||h1_de_tut||cr||h1_de_codoc AS ORA1, "));
    EXPECT_TRUE(q.sql_ora.endsWith(", f20orario.annualita, f20orario.giorno, f20orario.id_cor, f20orario.id from "
                                   "f20orario INNER JOIN f12corsi ON id_cor=f12corsi.id WHERE f12corsi.attivo='S' "));
    EXPECT_TRUE(q.sql_cor2.endsWith("LEFT JOIN f07docenti ON f12corsi.id_tut=f07docenti.id WHERE "
                                    "f12corsi.attivo<>'N' ORDER BY Sigla_Corso"));
    // Both course queries share the same select list and joins; only what follows WHERE may
    // differ.
    EXPECT_EQ(q.sql_cor2.left(q.sql_cor2.indexOf("WHERE")), q.sql_cor.left(q.sql_cor.indexOf("WHERE")));
    EXPECT_TRUE(q.sql_uni.endsWith("WHERE f12corsi.attivo<>'N' "));
    EXPECT_EQ(q.sql_mat,
              "select sigla_mat as Sigla, descr_mat AS Materia, f05cat_materie.descr_cat as Categoria, maxh as "
              "MaxOre, id_cat, f04materie.id from f04materie LEFT JOIN f05cat_materie ON id_cat=f05cat_materie.id ");
    // A trailing blank lets a clause be appended directly, as the run test does with "ORDER BY"
    // and no leading space.
    const QString texts[] = {q.sql_mat, q.sql_doc, q.sql_doma, q.sql_lim, q.sql_mod, q.sql_rud, q.sql_str,
                             q.sql_occ, q.sql_sta};
    for (const QString &t : texts)
        EXPECT_TRUE(t.endsWith(' ')) << t.toStdString();
}

class SharedQueriesRunTest : public DataFixture {};

// Every shared text, with the clauses the forms add, runs on the schema.
TEST_F(SharedQueriesRunTest, EveryTextRuns)
{
    // The texts come from the fixture's data module, not from a fresh build.
    const SharedQueries &q = dm->sql;
    const QString texts[] = {
        q.sql_mat + "ORDER BY Sigla",
        q.sql_mat + "ORDER BY Categoria, Sigla",
        q.sql_doc + " ORDER BY Cognome, Nome",
        q.sql_cor,
        q.sql_cor2,
        q.sql_doma + " ORDER BY Corso, Materia, Docente",
        q.sql_lim + "ORDER BY materia, sigla_corso, giorno",
        q.sql_mod + " ORDER BY sigla_corso, sigla",
        q.sql_uni + "ORDER BY corso, modulo, n_ud",
        q.sql_rud + "order by corso, sigla_modulo, nud",
        q.sql_str + " ORDER BY Sigla",
        q.sql_occ + "ORDER BY struttura, data, ng",
        q.sql_sta + "ORDER BY docente, data_doc, ng",
        q.sql_ora + " ORDER BY data",
    };
    // Each text is tried even after one fails, so one bad query does not hide the others.
    for (const QString &t : texts) {
        try {
            dm->t_tmp.setSql(t);
            // Opening executes the query, so a syntax or schema error surfaces here as fb::Error.
            dm->t_tmp.open();
        } catch (const fb::Error &e) {
            ADD_FAILURE() << t.toStdString() << "\n" << e.text().toStdString();
        }
    }
}
