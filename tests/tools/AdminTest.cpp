#include "DataFixture.h"
#include "SchemaUpgrade.h"

#include <QProcess>

namespace {

struct AdminRun {
    int code;
    QString out, err;
};

AdminRun admin(const QStringList &args)
{
    QProcess p;
    p.start(QUADRIVO_ADMIN, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Tdm *attach(Tdm &module, const QString &path)
{
    connectModule(module, path);
    return &module;
}

} // namespace

TEST(AdminTest, CreateDbMakesTheCurrentShapeAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nuova/Orario.FDB");
    const AdminRun created = admin({"create-db", path});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();

    Tdm module;
    const auto shape = shapeOf(*attach(module, path));
    EXPECT_EQ(shape.value("F20ORARIO").size(), 174);
    module.disconnect();

    QTemporaryDir refDir;
    createSchemaDatabase(refDir.filePath("ref.fdb"), Shape::Current);
    Tdm reference;
    EXPECT_EQ(shape, shapeOf(*attach(reference, refDir.filePath("ref.fdb"))));

    const AdminRun again = admin({"create-db", path});
    EXPECT_NE(again.code, 0);
    EXPECT_TRUE(again.err.contains("esiste già"));
}

TEST(AdminTest, UpgradePrintsEachStepOnceThenNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vecchio.fdb");
    createSchemaDatabase(path, Shape::Older);

    const AdminRun first = admin({"upgrade", path});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    for (int step = 1; step <= SchemaUpgrade::kStepCount; ++step)
        EXPECT_TRUE(first.out.contains(QString("Passo %1: ").arg(step))) << step;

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
        Tdm module;
        attach(module, path);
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
    for (const auto &c : cases) {
        const AdminRun r = admin(c.args);
        EXPECT_NE(r.code, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    QFile check(dir.filePath("non-un-db.fdb"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(9000, 'z'));
}
