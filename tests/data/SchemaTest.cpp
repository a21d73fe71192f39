/*
 * Checks the shape the fixture's database is created with: the column lists of key tables, the
 * user generators, and the single default row of f01ente. It then checks that ids come from
 * generators and follow a restart, and that the schema refuses duplicate combinations in the
 * tables that forbid them.
 */
#include "DataFixture.h"
#include "FbError.h"

class SchemaTest : public DataFixture {};

TEST_F(SchemaTest, CurrentShape)
{
    // shapeOf maps each table name to its column entries, written as in "ORE_LEZIONE 37(12)".
    const auto shape = shapeOf(*dm);
    EXPECT_EQ(shape.value("F20ORARIO").size(), 174);
    EXPECT_TRUE(shape.contains("F21REQUISITI"));
    EXPECT_TRUE(shape.contains("TEMP"));
    EXPECT_TRUE(shape.value("F12CORSI").contains("ORE_LEZIONE 37(12)"));
    EXPECT_EQ(shape.value("F22PIANIFICAZIONI").size(), 4);
    EXPECT_EQ(shape.value("F23PIAN_GIORNI").size(), 5);
    const fb::Rows gens = select("select trim(RDB$GENERATOR_NAME) AS g from RDB$GENERATORS "
                                 "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1");
    QStringList names;
    for (int i = 0; i < gens.rowCount(); ++i)
        names << gens.value(i, "g").toString();
    const QStringList restarted = {"F02STRUTTURE", "F03OCC_STRU", "F04MATERIE", "F05CAT_MATERIE", "F06AGENZIE",
                                   "F07DOCENTI", "F09STATO_DOC", "F10FESTIVI", "F12CORSI", "F13RIP_UD",
                                   "F14TUTOR", "F15OBIETTIVI", "F16MODULI", "F17UNITA", "F18LIMITI_MAT",
                                   "F19NOTE", "F20ORARIO", "F22PIANIFICAZIONI"};
    EXPECT_EQ(names.size(), 18);
    for (const QString &t : restarted)
        EXPECT_TRUE(names.contains("GEN_" + t + "_ID")) << t.toStdString();

    // f01ente holds exactly one row, and its slots run from 08:00/09:00 in ora1 to 19:00/20:00 in
    // ora12.
    const fb::Rows ente = select("select * from f01ente");
    ASSERT_EQ(ente.rowCount(), 1);
    EXPECT_EQ(ente.value(0, "ora1").toString(), "08:00/09:00");
    EXPECT_EQ(ente.value(0, "ora12").toString(), "19:00/20:00");
}

TEST_F(SchemaTest, IdsFromGeneratorsAndRestart)
{
    dm->query.run("INSERT INTO f19note (nota) VALUES ('a')");
    dm->query.run("INSERT INTO f19note (nota) VALUES ('b') RETURNING id");
    // The second insert gets id 2, and after RESTART WITH 0 the next id is 1, so the generator is
    // incremented before each use.
    EXPECT_EQ(dm->query.field("id").toInt(), 2);
    dm->query.run("DELETE FROM F19NOTE");
    dm->query.run("ALTER SEQUENCE GEN_F19NOTE_ID RESTART WITH 0");
    dm->query.run("INSERT INTO f19note (nota) VALUES ('c') RETURNING id");
    EXPECT_EQ(dm->query.field("id").toInt(), 1);
}

TEST_F(SchemaTest, UniqueCombinationsAreRefused)
{
    struct Case {
        const char *first;
        const char *second;
    };
    const Case cases[] = {
        {"INSERT INTO f20orario (data, id_cor) VALUES ('12/31/2024', 1)",
         "INSERT INTO f20orario (data, id_cor) VALUES ('12/31/2024', 1)"},
        {"INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, 2)", "INSERT INTO f13rip_ud (id_uni, id_doc) VALUES (1, 2)"},
        {"INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 2, 3)",
         "INSERT INTO f08doc_mat (id_doc, id_mat, id_cor) VALUES (1, 2, 3)"},
        {"INSERT INTO f10festivi (ggfest, mmfest) VALUES ('25', '12')",
         "INSERT INTO f10festivi (ggfest, mmfest) VALUES ('25', '12')"},
        // a planning names each day it changed once
        {"INSERT INTO f23pian_giorni (id_pian, id_ora) VALUES (1, 5)",
         "INSERT INTO f23pian_giorni (id_pian, id_ora, nuovo) VALUES (1, 5, 'S')"},
    };
    // A rollback after each pair discards the first insert, so every case starts from empty
    // tables.
    for (const Case &c : cases) {
        dm->query.run(c.first);
        EXPECT_THROW(dm->query.run(c.second), fb::Error) << c.second;
        dm->query.rollback();
    }
    // a timetable row with only its date is valid
    dm->query.run("INSERT INTO f20orario (data) VALUES ('01/02/2025')");
}
