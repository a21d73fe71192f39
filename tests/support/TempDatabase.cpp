#include "TempDatabase.h"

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

TempDatabase::TempDatabase(const QString &name)
{
    // The server (tests across processes) runs as another user: let it in.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther);
    m_path = m_dir.filePath(name);
    fb::Connection c;
    c.create(m_path, testParams());
    c.detach();
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

TempDatabase::~TempDatabase() = default;

void TempDatabase::exec(const QString &sql)
{
    fb::Connection c;
    c.attach(m_path, testParams());
    fb::Transaction tr(c);
    tr.start();
    fb::execute(tr, sql);
    tr.commit();
}
