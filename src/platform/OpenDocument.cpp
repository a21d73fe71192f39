#include "OpenDocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void apri_file(const QString &path, bool attendi)
{
    if (!QFileInfo::exists(path))
        return;
    if (!attendi) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    QProcess p;
    p.start(QStringLiteral("xdg-open"), {path});
    if (p.waitForStarted(5000))
        p.waitForFinished(-1);
}
