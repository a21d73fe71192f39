/*
 * Runs SchemaUpgrade over a database built in the older shape. Each numbered step probes whether
 * its change is already present before running statements. The onStatement callback collects the
 * SQL actually executed, so the tests can tell a skipped part from a run one. pending() reports
 * the missing steps from the probes alone, without changing anything.
 */
#include "DataFixture.h"
#include "SchemaScript.h"
#include "SchemaUpgrade.h"

class SchemaUpgradeTest : public DataFixture {
protected:
    // Every test in this fixture starts from the older schema, not the current one.
    SchemaUpgradeTest() : DataFixture(Shape::Older) {}

    // The callback ignores the step number and keeps only the text; the numbers of the steps that
    // ran go to steps when a list is given.
    QStringList runUpgrade(QList<int> *steps = nullptr)
    {
        QStringList statements;
        SchemaUpgrade upgrade(*dm);
        upgrade.onStatement = [&](int, const QString &s) { statements << s; };
        const QList<int> ran = upgrade.run();
        if (steps)
            *steps = ran;
        return statements;
    }
};

TEST_F(SchemaUpgradeTest, OlderShapeGetsEveryStepOnceThenNothing)
{
    dm->query.run("INSERT INTO f12corsi (sigla_cso) VALUES ('C1')");
    dm->query.run("INSERT INTO f12corsi (sigla_cso) VALUES ('C2')");

    QList<int> steps;
    const QStringList first = runUpgrade(&steps);
    QList<int> all;
    // On the older shape, every step from 1 to kStepCount runs, in ascending order.
    for (int n = 1; n <= SchemaUpgrade::kStepCount; ++n)
        all << n;
    EXPECT_EQ(steps, all);
    EXPECT_TRUE(first.contains("CREATE TABLE TEMP (CAMPO VARCHAR (150))"));
    EXPECT_TRUE(first.contains("CREATE INDEX IDX_F20ORARIO_H12_DOC ON F20ORARIO (H12_ID_DOC)"));

    // a second start runs no statement at all
    EXPECT_TRUE(runUpgrade(&steps).isEmpty());
    EXPECT_TRUE(steps.isEmpty());

    // the shape is the one the creation script makes
    const auto upgraded = shapeOf(*dm);
    // The fresh database is created in its own temporary directory and connected through a
    // separate module, so it shares nothing with the upgraded one.
    QTemporaryDir other;
    const QString path = other.filePath("nuovo.fdb");
    createSchemaDatabase(path, Shape::Current);
    Tdm fresh;
    connectModule(fresh, path);
    EXPECT_EQ(upgraded, shapeOf(fresh));

    // step 10: slots 11 and 12 follow slot 10
    const fb::Rows ente = select("select ora10, ora11, ora12 from f01ente");
    EXPECT_EQ(ente.value(0, "ora10").toString(), "17:00/18:00");
    EXPECT_EQ(ente.value(0, "ora11").toString(), "18:00/19:00");
    EXPECT_EQ(ente.value(0, "ora12").toString(), "19:00/20:00");
    // step 16: courses take the organisation's times; step 19: all active;
    // step 21: no teaching slots of their own (the default applies)
    const fb::Rows courses = select("select ora1, ora11, ora12, attivo, ore_lezione from f12corsi");
    ASSERT_EQ(courses.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(courses.value(i, "ora1").toString(), "08:00/09:00");
        EXPECT_EQ(courses.value(i, "ora12").toString(), "19:00/20:00");
        EXPECT_EQ(courses.value(i, "attivo").toString(), "S");
        EXPECT_FALSE(courses.value(i, "ore_lezione").isValid());
    }
    // step 22: the planning record's ids come from its generator
    EXPECT_EQ(select("INSERT INTO f22pianificazioni (utente) VALUES ('SYSDBA') RETURNING id").value(0, "id").toInt(), 1);
}

// The planning table, its generator and its trigger are probed one by one:
// a step stopped after the table resumes with the generator.
TEST_F(SchemaUpgradeTest, PlanningRecordResumesWhereAnEarlierRunStopped)
{
    // The table already exists without its generator or trigger. Step 22 still runs, but it
    // creates only the missing parts, each exactly once, and the next two inserts get ids 1 and 2.
    dm->query.run("CREATE TABLE F22PIANIFICAZIONI (ID INTEGER NOT NULL, MOMENTO TIMESTAMP, UTENTE VARCHAR(31), "
                  "POSTAZIONE VARCHAR(100), CONSTRAINT PK_F22PIANIFICAZIONI PRIMARY KEY (ID))");
    QList<int> steps;
    const QStringList statements = runUpgrade(&steps);
    EXPECT_TRUE(steps.contains(22));
    EXPECT_TRUE(statements.filter("CREATE TABLE F22PIANIFICAZIONI").isEmpty());
    EXPECT_TRUE(statements.contains("CREATE SEQUENCE GEN_F22PIANIFICAZIONI_ID"));
    EXPECT_EQ(statements.filter("CREATE TRIGGER F22PIANIFICAZIONI_BI").size(), 1);
    dm->query.run("INSERT INTO f22pianificazioni (utente) VALUES ('SYSDBA')");
    dm->query.run("INSERT INTO f22pianificazioni (utente) VALUES ('SYSDBA') RETURNING id");
    EXPECT_EQ(dm->query.field("id").toInt(), 2);
    dm->query.close();
    // Once resumed, a further run has nothing left to do.
    EXPECT_TRUE(runUpgrade(&steps).isEmpty());
}

TEST_F(SchemaUpgradeTest, MissingOrganisationTimesLeaveNewColumnsEmpty)
{
    // With ora10 null, ora11 and ora12 stay null and the course's slots stay empty, but the course
    // is still made active.
    dm->query.run("UPDATE f01ente SET ora10=NULL");
    dm->query.run("INSERT INTO f12corsi (sigla_cso) VALUES ('C1')");
    runUpgrade();
    const fb::Rows ente = select("select ora11, ora12 from f01ente");
    EXPECT_FALSE(ente.value(0, "ora11").isValid());
    const fb::Rows course = select("select ora1, attivo from f12corsi");
    EXPECT_FALSE(course.value(0, "ora1").isValid());
    EXPECT_EQ(course.value(0, "attivo").toString(), "S");
}

TEST_F(SchemaUpgradeTest, ProbeBoundariesAndResume)
{
    // declared 380 / 1199 characters: data sizes 381 and 1200 are not below the limits
    dm->query.run("ALTER TABLE F19NOTE ALTER COLUMN NOTA TYPE VARCHAR(380)");
    dm->query.run("ALTER TABLE F15OBIETTIVI ALTER COLUMN DESCR_OB TYPE VARCHAR(1199)");
    dm->query.run("CREATE TABLE TEMP (CAMPO VARCHAR (150))");
    QList<int> steps;
    runUpgrade(&steps);
    // With both columns already declared at these sizes and TEMP already present, steps 2, 8 and
    // 18 are found done, while step 17 still runs.
    EXPECT_FALSE(steps.contains(8));
    EXPECT_FALSE(steps.contains(2));
    EXPECT_FALSE(steps.contains(18));
    EXPECT_TRUE(steps.contains(17));
}

TEST_F(SchemaUpgradeTest, TeacherIndexesResumeWhereAnEarlierRunStopped)
{
    // One teacher index already exists, so the upgrade creates only the other 11 and the total
    // reaches 12.
    dm->query.run("CREATE INDEX IDX_F20ORARIO_H1_DOC ON F20ORARIO (H1_ID_DOC)");
    const QStringList statements = runUpgrade();
    const QStringList created = statements.filter("CREATE INDEX IDX_F20ORARIO_H");
    EXPECT_EQ(created.size(), 11);
    EXPECT_FALSE(created.join(' ').contains("H1_DOC ")) << created.join('\n').toStdString();
    const fb::Rows n = select("select count(*) AS n from RDB$INDICES where RDB$INDEX_NAME starting with 'IDX_F20ORARIO_H'");
    EXPECT_EQ(n.value(0, "n").toInt(), 12);
}

// The question asked before a tool that needs the current shape: which
// steps are missing, with nothing changed; none once upgraded.
TEST_F(SchemaUpgradeTest, PendingStepsAreOnlyProbed)
{
    const auto before = shapeOf(*dm);
    QStringList statements;
    SchemaUpgrade upgrade(*dm);
    upgrade.onStatement = [&](int, const QString &s) { statements << s; };
    QList<int> all;
    for (int n = 1; n <= SchemaUpgrade::kStepCount; ++n)
        all << n;
    // On the older shape, pending lists every step while running no statement and leaving the
    // shape unchanged; after run it is empty.
    EXPECT_EQ(upgrade.pending(), all);
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_EQ(shapeOf(*dm), before);

    upgrade.run();
    EXPECT_TRUE(upgrade.pending().isEmpty());
}
