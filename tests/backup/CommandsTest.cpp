// The backup, restore and list subcommands of quadrivo-admin.

#include "BackupTestSupport.h"

#include "backup_commands.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testsupport;
using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

TEST(AdminCommands, WrongArgumentsShowTheUsage)
{
    // Each case lacks a required argument, has one too many, gives an unknown option, a missing
    // option value or a value that is refused, including a --max-size of 1000.
    const QList<std::pair<int (*)(const QStringList &), QStringList>> cases = {
        {adminBackup, {}},
        {adminBackup, {"a.bck"}},
        {adminBackup, {"a.bck", "x", "--level", "massimo"}},
        {adminBackup, {"a.bck", "x", "--max-size", "tanto"}},
        {adminBackup, {"a.bck", "x", "--sconosciuta"}},
        {adminBackup, {"a.bck", "x", "--max-size", "1000"}},
        {adminRestore, {}},
        {adminRestore, {"a.bck", "b.bck"}},
        {adminRestore, {"a.bck", "--mode", "qualcuno"}},
        {adminRestore, {"a.bck", "--target"}},
        {adminList, {}},
        {adminList, {"a.bck", "b.bck"}},
    };
    for (const auto &[command, args] : cases) {
        CaptureStderr();
        // Usage errors exit with 2 and print something on stderr.
        EXPECT_EQ(command(args), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(GetCapturedStderr().empty());
    }
}

TEST(AdminCommands, BackupListRestore)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/dati/uno.txt", "primo file");
    writeFile(dir.path() + "/dati/sotto/due.txt", sampleData(50000));
    const QString archiveName = dir.path() + "/copia.bck";
    // The /s given as its own argument makes the pattern reach into sotto, so due.txt is included;
    // --level=default shows the name=value form.
    ASSERT_EQ(adminBackup({archiveName, dir.path() + "/dati/*.txt", "/s", "--title", "Prova",
                           "--level=default"}),
              0);

    CaptureStdout();
    ASSERT_EQ(adminList({archiveName}), 0);
    const QString listed = QString::fromStdString(GetCapturedStdout());
    EXPECT_TRUE(listed.startsWith("Titolo: Prova\nTotale: ")) << listed.toStdString();
    EXPECT_TRUE(listed.contains("File: 2\n"));
    // Sizes are printed right-aligned in a column, as the padded 50000 shows.
    EXPECT_TRUE(listed.contains(QStringLiteral("       50000  ")));
    // Names are listed with their full path, lower-cased as stored.
    EXPECT_TRUE(listed.contains((dir.path() + "/dati/sotto/due.txt").toLower()));
    EXPECT_TRUE(listed.contains("FILE:LIST"));
    EXPECT_TRUE(listed.contains(QFileInfo(dir.path() + "/dati/uno.txt")
                                    .lastModified()
                                    .toString("dd/MM/yyyy")));

    const QString target = dir.path() + "/ripristino";
    // --no-full-path drops folders, so sotto/due.txt restores as ripristino/due.txt.
    ASSERT_EQ(adminRestore({archiveName, "--target", target, "--no-full-path", "--mode", "all"}), 0);
    EXPECT_EQ(readFile(target + "/uno.txt"), "primo file");
    EXPECT_EQ(readFile(target + "/due.txt"), sampleData(50000));

    writeFile(target + "/uno.txt", "modificato");
    // In no-overwrite mode the changed uno.txt is kept, and the restore still exits with 0.
    ASSERT_EQ(adminRestore({archiveName, "--target=" + target, "--no-full-path", "--mode",
                            "no-overwrite"}),
              0);
    EXPECT_EQ(readFile(target + "/uno.txt"), "modificato");
}

TEST(AdminCommands, FailuresPrintTheItalianText)
{
    QTemporaryDir dir;
    const QString archiveName = dir.path() + "/rotto.bck";

    CaptureStderr();
    // Runtime failures exit with 1 and print the component's Italian error text.
    EXPECT_EQ(adminRestore({dir.path() + "/manca.bck"}), 1);
    EXPECT_NE(GetCapturedStderr().find("Archivio non trovato"), std::string::npos);

    // A short hand-built archive whose entry the restore rejects as an invalid type.
    writeFile(archiveName, QByteArray("\1\0\0\0T\0\0\0\0\1\0\0\0\5\0\0\0x.txt\0\0\0\0EC9\0", 30));
    CaptureStderr();
    EXPECT_EQ(adminRestore({archiveName, "--target", dir.path() + "/out"}), 1);
    EXPECT_NE(GetCapturedStderr().find("Tipo di archivio invalido"), std::string::npos);

    // Four bytes alone cannot be read as an archive.
    writeFile(archiveName, QByteArray("\x7f\0\0\0", 4));
    CaptureStderr();
    EXPECT_EQ(adminList({archiveName}), 1);
    EXPECT_NE(GetCapturedStderr().find("Impossibile leggere archivio"), std::string::npos);

    writeFile(dir.path() + "/f.bin", sampleData(100000));
    CaptureStderr();
    EXPECT_EQ(adminBackup({"/dev/full", dir.path() + "/f.bin"}), 1);
    EXPECT_NE(GetCapturedStderr().find("Impossibile scrivere archivio"), std::string::npos);
}

TEST(AdminCommands, MissingVolumeStopsTheRestore)
{
    // A missing volume makes the command ask on the terminal; with a real terminal on stdin the
    // test would wait.
    if (isatty(STDIN_FILENO))
        GTEST_SKIP() << "asks on the terminal";
    QTemporaryDir dir;
    writeFile(dir.path() + "/f.bin", randomData(200000));
    const QString archiveName = dir.path() + "/v.bck";
    // A 100000-byte limit on 200000 random bytes forces a second volume, v.001, named by replacing
    // the extension.
    ASSERT_EQ(adminBackup({archiveName, dir.path() + "/f.bin", "--max-size", "100000"}), 0);
    ASSERT_TRUE(QFile::remove(dir.path() + "/v.001"));
    CaptureStderr();
    EXPECT_EQ(adminRestore({archiveName, "--target", dir.path() + "/out"}), 1);
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("Volume mancante"), std::string::npos) << err;
    // Nothing is restored: with the full path the file would land under out at its lower-cased
    // source path.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/out" + (dir.path() + "/f.bin").toLower()));
}
