/*
 * Sets up disposable test databases. Connection parameters come from environment variables with
 * defaults, and a test server address is read the same way. TempDatabase copies an empty database
 * into its own temporary folder and opens both the folder and the file up to other users.
 */
#include "TempDatabase.h"

#include "DatabaseTemplate.h"
#include "Execute.h"
#include "Transaction.h"

#include <QFile>

fb::ConnectParams testParams(bool embedded)
{
    fb::ConnectParams p;
    p.user = qEnvironmentVariable("QUADRIVO_DB_USER", QStringLiteral("SYSDBA"));
    p.password = qEnvironmentVariable("QUADRIVO_DB_PASSWORD", QStringLiteral("plumbfern"));
    p.embedded = embedded;
    return p;
}

QString testServer()
{
    return qEnvironmentVariable("QUADRIVO_TEST_SERVER");
}

void openToTheServer(const QString &folder)
{
    // Owner and others get read, write and execute on the folder, so a server running as another
    // user can create files there.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

TempDatabase::TempDatabase(const QString &name)
{
    openToTheServer(m_dir.path());
    m_path = m_dir.filePath(name);
    // The permissions below are set only after the copy, so the file must already exist.
    copyOfEmptyDatabase(m_path);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

TempDatabase::~TempDatabase() = default;

void TempDatabase::exec(const QString &sql)
{
    fb::Connection c;
    // Each call attaches a fresh connection with the default embedded parameters and commits its
    // one statement, so nothing stays open between calls.
    c.attach(m_path, testParams());
    fb::Transaction tr(c);
    tr.start();
    fb::execute(tr, sql);
    tr.commit();
}
