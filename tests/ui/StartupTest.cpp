/*
 * Tests that drive the start form through its start button and its connection labels, answering
 * each dialog from a script. Each test then checks the settings file, the connection state, the
 * database file and which forms are visible. Every test gets a fresh temporary root, exported
 * through QUADRIVO_ROOT before the application objects are built. The settings file and the
 * database path the tests check therefore both lie inside that root. Answers queued on `dialogs`
 * before an action reply to the dialogs that action raises, in order, and `dialogs` records each
 * text shown together with its kind.
 */
#include "ApplicationObjects.h"
#include "ConnectionSettings.h"
#include "DataFixture.h"
#include "Tfrm_avvia.h"
#include "Tfrm_menu.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root must be exported before createApplicationObjects, because the objects built
        // there resolve the settings and database paths that these tests read back.
        qputenv("QUADRIVO_ROOT", root.path().toUtf8());
        // the start form leads to the main menu only
        createApplicationObjects({}, {.menu = true, .tables = false, .timetable = false, .planning = false});
        frm_avvia->show();
    }
    void TearDown() override
    {
        // Objects are destroyed while QUADRIVO_ROOT still points at the temporary root; only then
        // is the variable removed.
        destroyApplicationObjects();
        qunsetenv("QUADRIVO_ROOT");
    }

    // The database location is inside the temporary root under Quadrivo/Database, and the tests
    // compare it with the path part of the settings line.
    QString databasePath() const { return root.path() + "/Quadrivo/Database/Orario.FDB"; }
    QString settingsText() const
    {
        QFile f(ConnectionSettings::filePath());
        // A missing or unreadable settings file yields the marker text instead of an empty string,
        // so it never matches an expected settings line by accident.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<nessun file>");
    }
    void writeSettings(const QString &line)
    {
        // On a fresh root the Sys directory does not exist yet, so it is created before the file
        // can be opened for writing.
        QDir().mkpath(root.path() + "/Quadrivo/Sys");
        QFile f(ConnectionSettings::filePath());
        // ASSERT_TRUE inside a void helper only returns from the helper; the calling test goes on
        // and fails on its own checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line.toUtf8());
    }
    void pressAvvia() { frm_avvia->findChild<QPushButton *>("bbt_avvia")->click(); }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
};

// The quit-or-change question shown after a failed connection; \r separates its lines, and several
// tests look for it.
const QString kFailure =
    "CONNESSIONE AL DATABASE FALLITA!\rAssicurarsi che il Server sia acceso e che venga raggiunto dalla rete.\r"
    "Se il Server è acceso ma la connessione non viene stabilita cliccare su\r[SÌ] per cambiare la connessione, "
    "altrimenti cliccare su [NO]";

// The first start asks one question: "Sì" also stands for creating the
// missing database here.
TEST_F(StartupTest, FirstStartOnTheDatabaseWorkstation)
{
    dialogs.answer("S"); // È la postazione che conterrà la base dei dati?
    pressAvvia();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question),
              (QStringList{"È la postazione che conterrà la base dei dati?"}));
    // Exactly one dialog in total shows that creating the missing database asks nothing further.
    EXPECT_EQ(dialogs.shown.size(), 1);
    // The settings line has the form host:path followed by CRLF; here the host is localhost.
    EXPECT_EQ(settingsText(), "localhost:" + databasePath() + "\r\n");
    EXPECT_EQ(frm_menu->serverMarker(), "S");
    EXPECT_TRUE(dm->connected());
    EXPECT_TRUE(QFile::exists(databasePath()));
    EXPECT_TRUE(frm_menu->isVisible());
    EXPECT_FALSE(frm_avvia->isVisible());
    EXPECT_EQ(dialogs.textsOf(DialogKind::Error), QStringList());
}

TEST_F(StartupTest, FirstStartWithAnotherServer)
{
    dialogs.answer("N");   // not the database workstation
    dialogs.answer("SRV"); // input box, OK
    dialogs.answer("N");   // connection failed: quit
    pressAvvia();
    EXPECT_EQ(settingsText(), "SRV:" + databasePath() + "\r\n");
    EXPECT_EQ(frm_menu->serverMarker(), "");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Question).first(), "È la postazione che conterrà la base dei dati?");
    // A server name accepted with OK in the input box is not confirmed again.
    EXPECT_FALSE(dialogs.wasShown("Confermare indirizzo IP o NOME: SRV?")); // given with OK, not asked again
    EXPECT_TRUE(dialogs.wasShown(kFailure));
    EXPECT_TRUE(applicationEnded());
}

// Two ways of giving no server: an empty string brings a notice, while a cancelled input box, an
// invalid QVariant, shows nothing. In both cases the program ends and no settings file is written.
TEST_F(StartupTest, FirstStartWithoutAServerEndsWithoutWriting)
{
    struct Case {
        QVariant input; // invalid: cancelled
        QStringList notices;
    };
    const Case cases[] = {
        {QString(""), {"Indirizzo IP o NOME non indicato... Riavviare il programma!"}},
        {QVariant(), {}},
    };
    for (const Case &c : cases) {
        // Answers and records from the previous case are dropped, so each case starts from an
        // empty script.
        dialogs.clear();
        dialogs.answer("N");
        dialogs.answer(c.input);
        pressAvvia();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), c.notices);
        EXPECT_TRUE(applicationEnded());
        EXPECT_FALSE(ConnectionSettings::exists());
    }
}

// A hand-written settings file with the host in capitals connects without any dialog, but the
// server marker stays empty.
TEST_F(StartupTest, LocalhostInCapitalsConnectsWithoutMarker)
{
    QDir().mkpath(QFileInfo(databasePath()).absolutePath());
    createSchemaDatabase(databasePath(), Shape::Current);
    writeSettings("LOCALHOST:" + databasePath() + "\r\n");
    pressAvvia();
    EXPECT_TRUE(dm->connected());
    EXPECT_EQ(frm_menu->serverMarker(), "");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(StartupTest, OlderDatabaseIsUpgradedAtStart)
{
    QDir().mkpath(QFileInfo(databasePath()).absolutePath());
    createSchemaDatabase(databasePath(), Shape::Older);
    writeSettings("localhost:" + databasePath() + "\r\n");
    pressAvvia();
    ASSERT_TRUE(dm->connected());
    // The database was created in the older shape; after the start, the F20ORARIO table has 174
    // entries in the shape read back.
    EXPECT_EQ(shapeOf(*dm).value("F20ORARIO").size(), 174);
    EXPECT_TRUE(frm_menu->isVisible());
}

TEST_F(StartupTest, BrokenSettingsFileOffersToChangeTheConnection)
{
    // The three broken contents are an empty file, a leading blank line before the entry, and a
    // host with no path. Each one leads to the same single question.
    for (const QString &line : {QString(""), QString("\r\nlocalhost:/x.fdb\r\n"), QString("SRV")}) {
        dialogs.clear();
        writeSettings(line);
        dialogs.answer("N"); // do not change
        pressAvvia();
        ASSERT_EQ(dialogs.textsOf(DialogKind::Question).size(), 1) << line.toStdString();
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).first().endsWith("Cambiare la connessione?"));
        EXPECT_FALSE(dm->connected());
        // Declining the change leaves the program running, unconnected, on the start form.
        EXPECT_FALSE(applicationEnded());
        EXPECT_TRUE(frm_avvia->isVisible());
    }
}

TEST_F(StartupTest, NotAFirebirdDatabaseShowsTheServerText)
{
    QDir().mkpath(QFileInfo(databasePath()).absolutePath());
    QFile junk(databasePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // A 10000-byte file of 'q' sits where the database should be.
    junk.write(QByteArray(10000, 'q'));
    junk.close();
    writeSettings("localhost:" + databasePath() + "\r\n");
    dialogs.answer("N");
    pressAvvia();
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    // The notice must be longer than its fixed prefix, so the server's own error text follows it.
    EXPECT_GT(notices.first().size(), QString("Errore di connessione:\r").size());
    EXPECT_TRUE(dialogs.wasShown(kFailure));
    EXPECT_TRUE(applicationEnded());
    QFile check(databasePath());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // The connection attempt left the junk file byte for byte as written.
    EXPECT_EQ(check.readAll(), QByteArray(10000, 'q'));
}

TEST_F(StartupTest, ChangeConnection)
{
    writeSettings("localhost:" + databasePath() + "\r\n");
    // Three answers: go on with the change, the new host, then the confirmation.
    dialogs.answer("S");        // Proseguire per il cambio connessione?
    dialogs.answer("10.0.0.9"); // input
    dialogs.answer("S");        // confirm
    frm_avvia->lbl_cambia_connClick();
    // Only the host is replaced; the database path of the old line is kept.
    EXPECT_EQ(settingsText(), "10.0.0.9:" + databasePath() + "\r\n");
    EXPECT_TRUE(dialogs.wasShown("Connessione cambiata... Riavviare il programma!"));
    EXPECT_TRUE(applicationEnded());
}

TEST_F(StartupTest, ChangeConnectionAbandoned)
{
    writeSettings("localhost:" + databasePath() + "\r\n");
    dialogs.answer("S");
    dialogs.answer("10.0.0.9");
    dialogs.answer("N"); // not confirmed
    frm_avvia->lbl_cambia_connClick();
    // Without confirmation the settings line stays exactly as written and the program keeps
    // running.
    EXPECT_EQ(settingsText(), "localhost:" + databasePath() + "\r\n");
    EXPECT_FALSE(applicationEnded());
}

TEST_F(StartupTest, ConnectionTestReportsTheError)
{
    writeSettings("localhost:" + root.path() + "/manca/Orario.FDB\r\n");
    // The connection test is triggered by the label's double click and points at a database under
    // a directory that does not exist.
    frm_avvia->Label5DblClick();
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().startsWith(
        "Connessione al database fallita, segnalare al servizio assistenza la seguente dicitura:\r"));
    EXPECT_FALSE(frm_menu->isVisible());
}

} // namespace
