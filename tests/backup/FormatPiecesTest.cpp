// The small pieces the archive is made of: packed dates, volume names, name
// matching, restore paths, and the chunk codec.

#include "ArchiveFormat.h"
#include "ChunkCodec.h"
#include "DosDateTime.h"
#include "PathCase.h"
#include "RestorePath.h"

#include "BackupTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <zlib.h>

using namespace testsupport;

TEST(DosDate, PacksLocalTimeWithTwoSecondSteps)
{
    // The packed value holds year minus 1980 from bit 25, month from bit 21, day from 16, hour
    // from 11, minute from 5 and seconds halved in the low bits; 1980-01-01 00:00:00 is 1<<21 |
    // 1<<16 = 0x00210000, and years before 1980 or an invalid moment give -1.
    struct Case {
        QDateTime moment;
        qint32 packed;
    } cases[] = {
        {QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0)), qint32(0x00210000)},
        {QDateTime(QDate(2025, 3, 14), QTime(10, 22, 5)), qint32((45u << 25) | (3u << 21) | (14u << 16) | (10u << 11) | (22u << 5) | 2u)},
        {QDateTime(QDate(2107, 12, 31), QTime(23, 59, 59)), qint32((127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u)},
        {QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59)), -1},
        {QDateTime(), -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dosdate::pack(c.moment), c.packed) << c.moment.toString().toStdString();

    // Halving drops the odd second, so 10:22:05 packs as 2 and unpacks as 10:22:04.
    const QDateTime back = dosdate::unpack(cases[1].packed);
    EXPECT_EQ(back, QDateTime(QDate(2025, 3, 14), QTime(10, 22, 4)));
    EXPECT_FALSE(dosdate::unpack(0).isValid()); // month 0
    EXPECT_TRUE(dosdate::older(cases[0].packed, cases[2].packed)); // sign bit is a late year
}

TEST(ArchiveNames, VolumeReplacesTheExtension)
{
    // The volume number, three digits, replaces the extension, or is appended when the name has
    // none; the dot in /b.d is in a folder, not an extension.
    EXPECT_EQ(archive::volumeFileName("/b/Copia BD-Orario (2025-03-14).bck", 1),
              "/b/Copia BD-Orario (2025-03-14).001");
    EXPECT_EQ(archive::volumeFileName("/b.d/archivio", 12), "/b.d/archivio.012");
    EXPECT_EQ(archive::nextDiskName(3), QByteArray("NEXT:DISK003"));
    // A byte that is not valid UTF-8 is read as a single-byte character, while valid UTF-8 is
    // decoded as such; both give the same name.
    EXPECT_EQ(archive::decodeText("c:\\caf\xe8"), QString::fromUtf8("c:\\caf\u00e8"));
    EXPECT_EQ(archive::decodeText("caf\xc3\xa8"), QString::fromUtf8("caf\u00e8"));
}

TEST(ArchiveNames, WildcardsIgnoreCase)
{
    struct Case {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*.fdb", "Orario.FDB", true},   {"*.fdb", "orario.fdb.bak", false},
        {"or?rio.*", "ORARIO.fdb", true}, {"*", ".hidden", true},
        {"*.*", "senza_punto", true},     {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},       {"[x].txt", "[x].txt", true},
    };
    // Matching covers the whole name ignoring case: '*' runs across dots, '*.*' also matches a
    // name with no dot, a leading dot is not special, and brackets are literal.
    for (const Case &c : cases)
        EXPECT_EQ(pathcase::wildcardMatch(c.pattern, c.name), c.match)
            << c.pattern << " " << c.name;
}

TEST(RestorePaths, MapsStoredNamesAndRefusesEscapes)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/root/";
    const QString target = dir.path() + "/dest";
    QDir().mkpath(root + "Quadrivo/Database");
    QDir().mkpath(target + "/Quadrivo");

    struct Case {
        QString stored;
        QString target;
        bool fullPath;
        std::optional<QString> expected;
    } cases[] = {
        // Without a target: the drive stands for the program root, existing
        // folders keep their spelling.
        {"c:\\quadrivo\\database\\orario.fdb", "", true, root + "Quadrivo/Database/orario.fdb"},
        {"/var/lib/x/orario.fdb", "", true, "/var/lib/x/orario.fdb"},
        {"orario.fdb", "", true, std::nullopt},
        {"\\\\server\\share\\x", "", true, std::nullopt},
        // Under a target: without the prefix, or the file part only.
        {"c:\\quadrivo\\database\\orario.fdb", target, true, target + "/Quadrivo/database/orario.fdb"},
        {"/home/u/quadrivo/a.txt", target, true, target + "/home/u/quadrivo/a.txt"},
        {"c:\\quadrivo\\database\\orario.fdb", target, false, target + "/orario.fdb"},
        {"relativo\\a.txt", target, true, target + "/relativo/a.txt"},
        // Escapes are refused.
        {"c:\\..\\..\\etc\\passwd", target, true, std::nullopt},
        {"/home/../../etc/passwd", target, true, std::nullopt},
        {"c:\\quadrivo\\..\\..\\x", "", true, std::nullopt},
        {"..\\x", target, false, std::nullopt},
        {"c:\\quadrivo\\", target, true, std::nullopt},
        {"c:\\", target, true, std::nullopt},
        {QString("c:\\a") + QChar(0) + "b", target, true, std::nullopt},
    };
    // Under root both Quadrivo and Database exist, so the stored lower-case path maps to
    // Quadrivo/Database; under target only Quadrivo exists, giving Quadrivo/database. Refused
    // names are relative ones without a target, UNC names, .. above the root, names ending in a
    // separator and names holding a NUL.
    for (const Case &c : cases) {
        RestorePathRules rules;
        rules.targetFolder = c.target;
        rules.restoreFullPath = c.fullPath;
        rules.programRoot = root;
        EXPECT_EQ(restoreTargetPath(c.stored, rules), c.expected) << c.stored.toStdString();
    }
}

namespace {

// What zlib itself inflates `stream` to; "<bad>" when it is not one
// complete zlib stream.
QByteArray zlibInflated(const char *stream, int length)
{
    // A one-chunk buffer makes any stream inflating past ChunkSize fail, since uncompress then
    // reports a full output buffer.
    QByteArray out(archive::ChunkSize, Qt::Uninitialized);
    uLongf n = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &n,
                   reinterpret_cast<const Bytef *>(stream), uLong(length)) != Z_OK)
        return "<bad>";
    out.truncate(int(n));
    return out;
}

} // namespace

TEST(ChunkCodec, CompressesOnlyWhatShrinksIntoStreamsZlibReads)
{
    char out[archive::ChunkSize];
    int outLength = 0;
    const QByteArray text = sampleData(archive::ChunkSize);
    const QByteArray noise = randomData(archive::ChunkSize);
    const QByteArray zeros(archive::ChunkSize, '\0');
    // Shorter than a chunk, as a file's last chunk can be.
    const QByteArray tail = text.left(700);

    for (auto level : {TBackupFile::clFastest, TBackupFile::clDefault, TBackupFile::clMax}) {
        SCOPED_TRACE(int(level));
        ChunkCompressor compressor(level);
        // Compressible input must come out Compressed, strictly shorter, and inflate back with
        // plain zlib at each level.
        for (const QByteArray &raw : {text, zeros, tail}) {
            ASSERT_EQ(compressor.compress(raw.constData(), int(raw.size()), out, outLength),
                      ChunkCompressor::Compressed);
            EXPECT_LT(outLength, raw.size());
            EXPECT_TRUE(zlibInflated(out, outLength) == raw);
        }
        // Random bytes and a single byte do not shrink, so they are Stored.
        EXPECT_EQ(compressor.compress(noise.constData(), int(noise.size()), out, outLength),
                  ChunkCompressor::Stored);
        EXPECT_EQ(compressor.compress("x", 1, out, outLength), ChunkCompressor::Stored);
    }
    // clNone stores even text that would shrink.
    ChunkCompressor none(TBackupFile::clNone);
    EXPECT_EQ(none.compress(text.constData(), int(text.size()), out, outLength),
              ChunkCompressor::Stored);

    // No state passes between chunks: the same input gives the same stream.
    ChunkCompressor max(TBackupFile::clMax);
    int first = 0, second = 0;
    char again[archive::ChunkSize];
    max.compress(text.constData(), int(text.size()), out, first);
    max.compress(noise.constData(), int(noise.size()), again, second);
    // The noise call in between must not change the stream made for the same text.
    max.compress(text.constData(), int(text.size()), again, second);
    EXPECT_EQ(QByteArray(out, first), QByteArray(again, second));
}

TEST(ChunkCodec, HigherLevelsNeverGiveMoreBytes)
{
    const QByteArray data = sampleData(40 * archive::ChunkSize, 5);
    qint64 previous = std::numeric_limits<qint64>::max();
    // clNone comes first, so previous starts at the largest qint64 and each later level must total
    // no more than the one before.
    for (auto level : {TBackupFile::clNone, TBackupFile::clFastest, TBackupFile::clDefault,
                       TBackupFile::clMax}) {
        ChunkCompressor compressor(level);
        char out[archive::ChunkSize];
        qint64 total = 0;
        // The data is walked in ChunkSize steps; all 40 chunks are full.
        for (qsizetype at = 0; at < data.size(); at += archive::ChunkSize) {
            int outLength = 0;
            const int length = int(std::min<qsizetype>(archive::ChunkSize, data.size() - at));
            // A stored chunk counts at its raw length, since that is what would be written.
            total += compressor.compress(data.constData() + at, length, out, outLength) ==
                             ChunkCompressor::Compressed
                         ? outLength
                         : length;
        }
        EXPECT_LE(total, previous) << "level " << int(level);
        previous = total;
    }
}

TEST(ChunkCodec, InflateAcceptsOnlyOneCompleteSmallStream)
{
    char out[archive::ChunkSize];
    int outLength = 0;
    ChunkInflater inflater;
    auto zlibOf = [](const QByteArray &raw) {
        QByteArray packed(int(compressBound(uLong(raw.size()))), Qt::Uninitialized);
        uLongf n = uLongf(packed.size());
        compress2(reinterpret_cast<Bytef *>(packed.data()), &n,
                  reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
        packed.truncate(int(n));
        return packed;
    };
    // Exactly ChunkSize bytes inflate; one more is refused.
    const QByteArray fits = zlibOf(QByteArray(archive::ChunkSize, 'a'));
    ASSERT_TRUE(inflater.inflate(fits.constData(), int(fits.size()), out, outLength));
    EXPECT_EQ(outLength, archive::ChunkSize);

    const QByteArray tooLarge = zlibOf(QByteArray(archive::ChunkSize + 1, 'a'));
    EXPECT_FALSE(inflater.inflate(tooLarge.constData(), int(tooLarge.size()), out, outLength));
    // Also refused: a trailing byte, a stream one byte short, bytes that are not zlib, and a
    // flipped last byte, which falls in zlib's Adler-32 checksum.
    const QByteArray trailing = fits + "x";
    EXPECT_FALSE(inflater.inflate(trailing.constData(), int(trailing.size()), out, outLength));
    EXPECT_FALSE(inflater.inflate(fits.constData(), int(fits.size()) - 1, out, outLength));
    EXPECT_FALSE(inflater.inflate("garbage!", 8, out, outLength));
    QByteArray wrongChecksum = fits;
    wrongChecksum[wrongChecksum.size() - 1] = char(wrongChecksum.back() ^ 1);
    EXPECT_FALSE(inflater.inflate(wrongChecksum.constData(), int(wrongChecksum.size()), out, outLength));
}

TEST(Component, PublishedPropertiesByTheirNames)
{
    TBackupFile component;
    // Version is read-only: setting it leaves 5.00.
    EXPECT_EQ(component.property("Version").toString(), "5.00");
    component.setProperty("Version", "6.00");
    EXPECT_EQ(component.property("Version").toString(), "5.00");

    EXPECT_FALSE(component.property("SetArchiveFlag").toBool());
    // Switching BackupMode to incremental turns SetArchiveFlag on.
    EXPECT_TRUE(component.setProperty("BackupMode", QVariant::fromValue(TBackupFile::bmIncremental)));
    EXPECT_TRUE(component.property("SetArchiveFlag").toBool());
    EXPECT_TRUE(component.property("RestoreFullPath").toBool());
    EXPECT_TRUE(component.property("SaveFileID").toBool());
    EXPECT_EQ(component.property("MaxSize").toLongLong(), 0);
    // setProperty returns true for a writable property such as BackupTitle, and backupTitle()
    // reads the same value.
    EXPECT_TRUE(component.setProperty("BackupTitle", "Database"));
    EXPECT_EQ(component.backupTitle(), "Database");

    // Each code from 1 to 7 has a message.
    for (int code = 1; code <= 7; ++code)
        EXPECT_FALSE(backupErrorText(code).isEmpty());
    EXPECT_EQ(backupErrorText(7), "Impossibile creare file temporaneo per salvare il file IDs");
}
