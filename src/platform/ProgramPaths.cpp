/*
 * Builds the program's paths from one root: the QUADRIVO_ROOT variable or the home folder, made
 * absolute and cleaned. Pictures fall back to the home folder when the desktop's pictures folder
 * is missing.
 */
#include "ProgramPaths.h"

#include <QDir>
#include <QStandardPaths>

QString programRoot()
{
    QString root = qEnvironmentVariable("QUADRIVO_ROOT");
    if (root.isEmpty())
        root = QDir::homePath();
    root = QDir::cleanPath(QDir(root).absolutePath());
    // cleanPath strips a trailing slash, so one is added back: "/opt/q/" becomes "/opt/q" and then
    // "/opt/q/".
    if (!root.endsWith('/'))
        root += '/';
    return root;
}

QString quadrivoPath(const QString &relative)
{
    return programRoot() + "Quadrivo/" + relative;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}
