#pragma once
// quadrivo-admin backup-db / restore-db: the safe copy of a live database
// and its restore.
//
//   backup-db CONNESSIONE ARCHIVIO
//   restore-db ARCHIVIO CONNESSIONE

#include <QStringList>

int adminBackupDb(const QStringList &args);
int adminRestoreDb(const QStringList &args);
