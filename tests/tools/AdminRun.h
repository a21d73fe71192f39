#pragma once
// quadrivo-admin run as a separate process, as an administrator runs it.

#include <QString>
#include <QStringList>

struct AdminRun {
    int code; // -1 when the process crashed or did not end in time
    QString out, err;
};

AdminRun runAdmin(const QStringList &args, int timeoutMs = 60000);
