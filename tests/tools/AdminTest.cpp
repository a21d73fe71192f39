/*
 * Runs the admin tool as a child process through runAdmin and judges each command by its exit
 * code, standard output and standard error, then reopens the database files it touched with a Tdm
 * module to check what they hold. Every test builds its databases inside its own QTemporaryDir, so
 * tests share no files. Commands are mostly run twice: the second run shows that the first left
 * nothing more to do, or that a file already present is refused, or that a refused run changed
 * nothing.
 */
#include "AdminRun.h"
#include "DataFixture.h"
#include "SchemaUpgrade.h"


namespace {

// Keeps the default timeout of runAdmin, so each call in this file waits up to 60 seconds before
// the result's code becomes -1.
AdminRun admin(const QStringList &args)
{
    return runAdmin(args);
}

// Connects the module and returns its address, so that connect-and-use fits in one expression such
// as shapeOf(*attach(m, p)); the module must outlive the returned pointer.
Tdm *attach(Tdm &module, const QString &path)
{
    connectModule(module, path);
    return &module;
}

} // namespace

TEST(AdminTest, CreateDbMakesTheCurrentShapeAndNeverOverwrites)
{
    QTemporaryDir dir;
    // The folder nuova does not exist yet, so a zero exit code also shows the tool can create the
    // file in a missing folder.
    const QString path = dir.filePath("nuova/Orario.FDB");
    const AdminRun created = admin({"create-db", path});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();

    Tdm module;
    const auto shape = shapeOf(*attach(module, path));
    EXPECT_EQ(shape.value("F20ORARIO").size(), 174);
    module.disconnect();

    QTemporaryDir refDir;
    // The reference is built by the test fixture's own schema builder, so the tool and the fixture
    // must agree on the whole shape, not only on the column count checked above.
    createSchemaDatabase(refDir.filePath("ref.fdb"), Shape::Current);
    Tdm reference;
    EXPECT_EQ(shape, shapeOf(*attach(reference, refDir.filePath("ref.fdb"))));

    // A second create-db on the same path must fail with a non-zero code and report that the file
    // already exists.
    const AdminRun again = admin({"create-db", path});
    EXPECT_NE(again.code, 0);
    EXPECT_TRUE(again.err.contains("esiste già"));
}

TEST(AdminTest, UpgradePrintsEachStepOnceThenNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vecchio.fdb");
    // An older-shape file gives the upgrade every step to perform.
    createSchemaDatabase(path, Shape::Older);

    const AdminRun first = admin({"upgrade", path});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // Each step from 1 to kStepCount must appear with its number, e.g. "Passo 3: " for the third.
    for (int step = 1; step <= SchemaUpgrade::kStepCount; ++step)
        EXPECT_TRUE(first.out.contains(QString("Passo %1: ").arg(step))) << step;

    // An empty standard output on the second run shows no step and no statistics refresh was left
    // to do.
    const AdminRun second = admin({"upgrade", path});
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(second.out.isEmpty()) << second.out.toStdString();
}

TEST(AdminTest, UpgradeRefreshesStaleIndexStatisticsOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("corsi.fdb");
    createSchemaDatabase(path, Shape::Current);
    {
        // Scoped so this module has disconnected before the tool attaches the same file.
        Tdm module;
        attach(module, path);
        // Five inserts into a fresh current-shape file leave the statistics of PK_F12CORSI out of
        // date, which the upgrade must refresh although it has no step to run.
        for (int i = 0; i < 5; ++i)
            module.query.run("INSERT INTO f12corsi (sigla_cso, attivo) VALUES ('C', 'S')");
        module.query.close();
        module.disconnect();
    }
    const AdminRun first = admin({"upgrade", path});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("Statistiche ricalcolate: PK_F12CORSI")) << first.out.toStdString();
    EXPECT_FALSE(first.out.contains("Passo"));

    const AdminRun second = admin({"upgrade", path});
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(second.out.isEmpty()) << second.out.toStdString();
}

TEST(AdminTest, BadInputGivesAMessageAndAnExitCode)
{
    QTemporaryDir dir;
    // 9000 bytes of 'z' make a file that exists but is not a database.
    QFile junk(dir.filePath("non-un-db.fdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(9000, 'z'));
    junk.close();

    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{}, "Uso:"},
        {{"sconosciuto"}, "Comando sconosciuto"},
        {{"upgrade"}, "Uso:"},
        {{"upgrade", dir.filePath("non-un-db.fdb")}, "Connessione al database fallita"},
        {{"upgrade", dir.filePath("manca.fdb")}, "Connessione al database fallita"},
    };
    // Each case only has to fail with some non-zero code and show its message on standard error;
    // the exact code is not checked here.
    for (const auto &c : cases) {
        const AdminRun r = admin(c.args);
        EXPECT_NE(r.code, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // The junk file must be unchanged byte for byte, so the failed connection wrote nothing into
    // it.
    QFile check(dir.filePath("non-un-db.fdb"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(9000, 'z'));
}

namespace {

// A database of the current shape with one distribution of 5 planned
// hours, placed in two slots of one day, its counters as given.
QString databaseWithCounters(const QTemporaryDir &dir, int hassegn, int hresto)
{
    const QString path = dir.filePath("verifica.fdb");
    createSchemaDatabase(path, Shape::Current);
    Tdm module;
    attach(module, path);
    for (const char *sql : {"INSERT INTO f12corsi (id, sigla_cso, attivo, hprev) VALUES (1, 'C1', 'S', 50)",
                            "INSERT INTO f16moduli (id, id_cor, sigla_mod, hprev) VALUES (1, 1, 'M1', 20)",
                            "INSERT INTO f17unita (id, id_mod, n_ud, hprev) VALUES (1, 1, 3, 10)",
                            "INSERT INTO f07docenti (id, nominativo) VALUES (1, 'Rossi A.')",
                            "INSERT INTO f13rip_ud (id, id_uni, id_doc, hprev) VALUES (1, 1, 1, 5)",
                            "INSERT INTO f20orario (id, data, id_cor, h1_id_rud, h4_id_rud) "
                            "VALUES (1, '03/03/2025', 1, 1, 1)"})
        module.query.run(sql);
    // The counters are set after the inserts so the caller picks them; slots h1 and h4 both point
    // at distribution 1, so the counters verifica derives are 2 assigned and 5 - 2 = 3 remaining.
    module.query.run("UPDATE f13rip_ud SET hassegn=?, hresto=? WHERE id=1", {hassegn, hresto});
    module.query.close();
    module.disconnect();
    return path;
}

// Joins every column of the first f20orario row with '|', giving a text fingerprint that shows
// whether a repair touched the timetable.
QString slotsOf(const QString &path)
{
    Tdm module;
    const fb::Rows rows = selectRows(*attach(module, path), "select * from f20orario");
    QStringList text;
    for (const QVariant &v : rows.row(0))
        text << v.toString();
    return text.join('|');
}

} // namespace

TEST(AdminTest, VerificaReportsFindingsThenRepairsTheCountersOnly)
{
    QTemporaryDir dir;
    // Counters 5 and 0 against 2 used slots out of 5 planned: both are wrong, so one counter
    // finding is expected.
    const QString path = databaseWithCounters(dir, 5, 0);
    const QString slotsBefore = slotsOf(path);

    const AdminRun found = admin({"verifica", path});
    // Findings give exit code 1, and the report lists every category with its total, including the
    // zero ones.
    EXPECT_EQ(found.code, 1) << found.err.toStdString();
    EXPECT_EQ(found.out,
              "Ripartizione id 1 [3 - M1] (corso C1, docente Rossi A.): ore assegnate 5, ma le ore dell'orario che la "
              "contengono sono 2; ore da assegnare 0 invece di 3\n"
              "Contatori errati: 1\nOre oltre il previsto: 0\nDate non coerenti: 0\nRiferimenti mancanti: 0\n"
              "Sovrapposizioni: 0\nMaterie oltre il massimo giornaliero: 0\nGiorni doppi: 0\nOrari non leggibili: 0\n");

    // With --ripara the derived values are written and each change is printed as old → new, so the
    // run ends with code 0.
    const AdminRun repaired = admin({"verifica", path, "--ripara"});
    EXPECT_EQ(repaired.code, 0) << repaired.err.toStdString();
    EXPECT_TRUE(repaired.out.startsWith("Ripartizione id 1 [3 - M1] (corso C1, docente Rossi A.): ore assegnate 5 → 2, "
                                        "ore da assegnare 0 → 3\nContatori corretti: 1\n"))
        << repaired.out.toStdString();
    EXPECT_TRUE(repaired.out.endsWith("Giorni doppi: 0\nOrari non leggibili: 0\nNessun problema trovato.\n"))
        << repaired.out.toStdString();

    const AdminRun clean = admin({"verifica", path});
    EXPECT_EQ(clean.code, 0);
    EXPECT_TRUE(clean.out.endsWith("Nessun problema trovato.\n")) << clean.out.toStdString();
    EXPECT_TRUE(clean.err.isEmpty());
    // The timetable row is as before, so the repair changed only the counters.
    EXPECT_EQ(slotsOf(path), slotsBefore);
}

TEST(AdminTest, VerificaRefusesBadArgumentsConnectionsAndOlderDatabases)
{
    QTemporaryDir dir;
    const QString older = dir.filePath("vecchio.fdb");
    createSchemaDatabase(older, Shape::Older);
    const struct {
        QStringList args;
        int code;
        QString message;
    } cases[] = {
        {{"verifica"}, 2, "Uso: quadrivo-admin verifica CONNESSIONE [--ripara]"},
        {{"verifica", "a.fdb", "b.fdb"}, 2, "Uso:"},
        {{"verifica", "--ripara"}, 2, "Uso:"},
        {{"verifica", dir.filePath("manca.fdb")}, 1, "Connessione al database fallita"},
        {{"verifica", older}, 1, "Il database ha uno schema precedente: eseguire prima quadrivo-admin upgrade."},
        {{"verifica", older, "--ripara"}, 1, "Il database ha uno schema precedente"},
    };
    // Usage errors give code 2, connection and schema errors code 1, and no case prints anything
    // on standard output.
    for (const auto &c : cases) {
        const AdminRun r = admin(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // still the older shape: nothing was changed
    EXPECT_EQ(admin({"upgrade", older}).out.count("Passo 1: "), 1);
}
