/*
 * Keeps the ini file under the program root that holds the database login and the salted hash of
 * the table-emptying key. ensureFile creates it once, readable by its owner, with default values
 * and a hash over a fresh random 16-byte salt. The getters read it on each call through value(),
 * and environment variables take precedence over the file for user and password. hashPassword and
 * verifyPassword share pbkdf2 and the "$"-separated format, so a stored value carries its own
 * iteration count and salt.
 */
#include "AppSettings.h"

#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>

namespace AppSettings {

namespace {

const char *const kUserKey = "database/user";
const char *const kPasswordKey = "database/password";
const char *const kEmptyingKey = "svuota_tabelle/password_hash";

// The values the program has always used; they live in the file, not in
// the code paths that use them.
QString defaultUser()
{
    return QStringLiteral("SYSDBA");
}

QString defaultPassword()
{
    return QStringLiteral("plumbfern");
}

QString defaultEmptyingKey()
{
    return QStringLiteral("brevolta");
}

// Single-block PBKDF2: U1 is the HMAC of salt followed by 00 00 00 01, each later U is the HMAC of
// the one before, and the result XORs them all; with 1 iteration it is U1 alone.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // One block of PBKDF2 (32 bytes with SHA-256).
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        // reset keeps the key, the password, and clears only the data fed so far.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int k = 0; k < t.size(); ++k)
            t[k] = char(t[k] ^ u[k]);
    }
    return t;
}

QString value(const char *key, const QString &fallback)
{
    // A fresh QSettings on each read, so a change to the file is seen on the next call.
    QSettings s(filePath(), QSettings::IniFormat);
    return s.value(QLatin1String(key), fallback).toString();
}

} // namespace

QString filePath()
{
    return quadrivoPath(QStringLiteral("Sys/quadrivo.ini"));
}

void ensureFile()
{
    const QString path = filePath();
    // An existing file is left as it is, even with keys missing; value() then falls back to the
    // defaults.
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The file is created empty and restricted to its owner before QSettings writes the values
        // into it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QLatin1String(kUserKey), defaultUser());
    s.setValue(QLatin1String(kPasswordKey), defaultPassword());
    QByteArray salt(16, '\0');
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    s.setValue(QLatin1String(kEmptyingKey), hashPassword(defaultEmptyingKey(), salt));
    s.sync();
    // Applied again after sync, so the restriction holds on the file as QSettings left it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString databaseUser()
{
    const QString env = qEnvironmentVariable("QUADRIVO_DB_USER");
    // An empty variable counts as unset.
    return env.isEmpty() ? value(kUserKey, defaultUser()) : env;
}

QString databasePassword()
{
    const QString env = qEnvironmentVariable("QUADRIVO_DB_PASSWORD");
    return env.isEmpty() ? value(kPasswordKey, defaultPassword()) : env;
}

fb::ConnectParams connectParams()
{
    fb::ConnectParams p;
    p.user = databaseUser();
    p.password = databasePassword();
    return p;
}

bool checkEmptyingPassword(const QString &key)
{
    const QString stored = value(kEmptyingKey, QString());
    // With no stored hash, the key is checked against the default key hashed with a fixed salt.
    if (stored.isEmpty())
        return verifyPassword(key, hashPassword(defaultEmptyingKey(), QByteArray("quadrivo")));
    return verifyPassword(key, stored);
}

QString hashPassword(const QString &password, const QByteArray &salt, int iterations)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(pbkdf2(password.toUtf8(), salt, iterations).toHex()));
}

bool verifyPassword(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split('$');
    // Scheme, iterations, salt hex, hash hex: "pbkdf2-sha256$20000$…$…" splits into exactly 4
    // parts.
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The bounds reject a zero, negative or excessive count before any hashing work is done.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray got = pbkdf2(password.toUtf8(), salt, iterations);
    // A hash of a different length fails here without a byte comparison.
    if (got.size() != expected.size())
        return false;
    // Every byte is compared, OR-ing the differences, instead of stopping at the first mismatch.
    unsigned char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= static_cast<unsigned char>(got[i] ^ expected[i]);
    return diff == 0;
}

} // namespace AppSettings
