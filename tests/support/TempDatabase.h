#pragma once
// A database file in a temporary folder, created with the embedded engine
// and removed afterwards.

#include "Connection.h"

#include <QString>
#include <QTemporaryDir>

fb::ConnectParams testParams(bool embedded = true);

// Lets the server, which runs as another user, create and open files in folder.
void openToTheServer(const QString &folder);

// The server named by QUADRIVO_TEST_SERVER ("127.0.0.1/PORT"), or empty.
QString testServer();

class TempDatabase {
public:
    // Creates an empty database (no tables).
    explicit TempDatabase(const QString &name = QStringLiteral("test.fdb"));
    ~TempDatabase();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    // Runs SQL statements, one per call, each committed.
    void exec(const QString &sql);

private:
    QTemporaryDir m_dir;
    QString m_path;
};
