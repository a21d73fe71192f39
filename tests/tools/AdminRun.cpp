/*
 * Runs the admin tool at QUADRIVO_ADMIN with `args`, giving its exit code, or −1 when it did not
 * exit normally, and its decoded output.
 */
#include "AdminRun.h"

#include <QProcess>

AdminRun runAdmin(const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(QUADRIVO_ADMIN, args);
    p.waitForFinished(timeoutMs);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
