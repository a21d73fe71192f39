/*
 * Checks the two settings stores against a temporary root: the connection file, which holds one
 * server:path line, and the owner's settings file, which holds the database credentials. The
 * fixture points QUADRIVO_ROOT at a fresh QTemporaryDir before each test and clears it afterwards.
 * Each test therefore starts with no files, and the expected paths are built from root.path(). The
 * connection test writes server values and reads the line back, then checks how a line is split
 * and judged. The secrets test checks file permissions, stored values and the environment override
 * of the password.
 */
#include "AppSettings.h"
#include "ConnectionSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SettingsTest : public ::testing::Test {
protected:
    // Must run before any settings call, since every expected path is built from root.path();
    // QTemporaryDir removes the directory and its files when the fixture is destroyed.
    void SetUp() override { qputenv("QUADRIVO_ROOT", root.path().toUtf8()); }
    void TearDown() override { qunsetenv("QUADRIVO_ROOT"); }
    QTemporaryDir root;
};

TEST_F(SettingsTest, ConnectionLine)
{
    // The fresh root holds no connection file yet.
    EXPECT_FALSE(ConnectionSettings::exists());
    ASSERT_TRUE(ConnectionSettings::writeServer("localhost"));
    QFile f(ConnectionSettings::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A bare server name gets the default database path under the root appended after a colon, and
    // the stored line ends in CR LF.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "localhost:" + root.path() + "/Quadrivo/Database/Orario.FDB\r\n");
    // readFirstLine hands back the same line without its CR LF ending.
    EXPECT_EQ(*ConnectionSettings::readFirstLine(), "localhost:" + root.path() + "/Quadrivo/Database/Orario.FDB");

    // A value that names the database on the server is the whole line.
    const std::pair<QString, QString> written[] = {
        {"SRV:/var/lib/quadrivo/Orario.FDB", "SRV:/var/lib/quadrivo/Orario.FDB"},
        {"192.168.1.10/3051:/var/lib/quadrivo/Orario.FDB", "192.168.1.10/3051:/var/lib/quadrivo/Orario.FDB"},
        {"SRV", "SRV:" + root.path() + "/Quadrivo/Database/Orario.FDB"},
        {"fe80::1", "fe80::1:" + root.path() + "/Quadrivo/Database/Orario.FDB"},
    };
    // A value without a database path still gets one appended even when it contains colons of its
    // own: "fe80::1" becomes "fe80::1:" followed by the default path.
    for (const auto &[value, line] : written) {
        ASSERT_TRUE(ConnectionSettings::writeServer(value));
        EXPECT_EQ(*ConnectionSettings::readFirstLine(), line) << value.toStdString();
    }

    const std::pair<QString, QString> names[] = {
        {"localhost:C:\\Quadrivo\\Database\\Orario.FDB", "localhost"},
        {":C:\\x", ""},
        {"SRV:/q/Orario.FDB", "SRV"},
    };
    // The name is whatever precedes the first colon, so a drive letter later in the path does not
    // cut it short, and a line that opens with a colon gives an empty name.
    for (const auto &[line, name] : names)
        EXPECT_EQ(ConnectionSettings::serverNameOf(line), name);
    // problemOf returns an empty string only for a usable line; an empty line, a name with no
    // colon and a name with nothing after its colon each get a message.
    EXPECT_FALSE(ConnectionSettings::problemOf("").isEmpty());
    EXPECT_FALSE(ConnectionSettings::problemOf("SRV").isEmpty());
    EXPECT_FALSE(ConnectionSettings::problemOf("SRV:").isEmpty());
    EXPECT_TRUE(ConnectionSettings::problemOf("SRV:/q/Orario.FDB").isEmpty());
}

TEST_F(SettingsTest, SecretsLiveInTheOwnersFile)
{
    // ensureFile creates the owner's file, which must not be readable by group or others.
    AppSettings::ensureFile();
    EXPECT_EQ(QFile::permissions(AppSettings::filePath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // With only ensureFile called, user and password read back as fixed values.
    EXPECT_EQ(AppSettings::databaseUser(), "SYSDBA");
    EXPECT_EQ(AppSettings::databasePassword(), "plumbfern");
    // The emptying password check is case-sensitive: a change in the first letter's case fails.
    EXPECT_TRUE(AppSettings::checkEmptyingPassword("brevolta"));
    EXPECT_FALSE(AppSettings::checkEmptyingPassword("Brevolta"));
    QFile f(AppSettings::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("brevolta")); // kept as a hash only
    // The environment variable takes precedence over the stored password; it is cleared again so
    // the next test sees the stored value.
    qputenv("QUADRIVO_DB_PASSWORD", "altra");
    EXPECT_EQ(AppSettings::databasePassword(), "altra");
    qunsetenv("QUADRIVO_DB_PASSWORD");
}
