/*
 * Locates the logo folder and its list file, and reads and writes the two logo paths as two text
 * lines. It also loads a logo picture for printing and copies a chosen picture into the folder.
 * The list is replaced through QSaveFile, so a failed write or commit leaves the old list in
 * place. Reading gives nothing when the file cannot be opened or read.
 */
#include "LogoFile.h"

#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

namespace timetable {

QString logoFolder()
{
    return quadrivoPath(QStringLiteral("Loghi/"));
}

QString logoListPath()
{
    return logoFolder() + QStringLiteral("loghi.txt");
}

std::optional<LogoPaths> readLogoList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    LogoPaths paths;
    // A missing second line reads as empty, so a one-line file gives an empty logo2.
    paths.logo1 = in.readLine().trimmed();
    paths.logo2 = in.readLine().trimmed();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return paths;
}

bool logoDaStampare(int which, const QString &path, QImage &image, QString &error)
{
    // The image is reset first, so an empty path or a failed load never leaves the previous
    // picture in it.
    image = QImage();
    if (path.isEmpty())
        return true;
    QImageReader reader(path);
    image = reader.read();
    if (image.isNull()) {
        error = QStringLiteral("Impossibile caricare il logo %1:\r%2\r%3")
                    .arg(which)
                    .arg(QDir::toNativeSeparators(path), reader.errorString());
        return false;
    }
    return true;
}

QString writeLogoList(const LogoPaths &paths, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    const QByteArray text = (paths.logo1 + QLatin1Char('\n') + paths.logo2 + QLatin1Char('\n')).toUtf8();
    if (file.write(text) != text.size() || !file.commit())
        return file.errorString();
    return {};
}

std::optional<QString> copyIntoLogoFolder(const QString &chosen, QString &error)
{
    const QString name = QFileInfo(chosen).fileName();
    if (name.isEmpty()) {
        error = QStringLiteral("Nome del file non valido");
        return std::nullopt;
    }
    const QString destination = logoFolder() + name;
    // Comparing absolute paths catches a picture picked inside the logo folder itself, so no copy
    // onto itself is tried.
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(destination).absoluteFilePath()
        || QFileInfo::exists(destination))
        return destination;
    QDir().mkpath(logoFolder());
    QFile source(chosen);
    if (!source.copy(destination)) {
        error = source.errorString();
        return std::nullopt;
    }
    return destination;
}

} // namespace timetable
