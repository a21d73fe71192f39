/*
 * Opens documents through a replaceable opener held in a function-local static. When that opener
 * is empty, the desktop path asks xdg-mime for the default program of the file's mime type, then
 * launches xdg-open. A missing file returns false before any opener runs.
 */
#include "OpenDocument.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace {

// The desktop file of the program associated with the mime type, empty
// when there is none (or no xdg-mime to ask).
QString associatedProgram(const QString &mimeType)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // Failing to start within 3 s, failing to finish within 5 s, or a non-zero exit all count as
    // no program.
    if (!p.waitForStarted(3000) || !p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

bool openWithDesktop(const QString &path, bool attendi)
{
    const QString mimeType = QMimeDatabase().mimeTypeForFile(path).name();
    if (associatedProgram(mimeType).isEmpty())
        return false;
    // Without attendi, the result only tells whether xdg-open started; with it, true needs a
    // normal exit with code 0.
    if (!attendi)
        return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
    QProcess p;
    p.start(QStringLiteral("xdg-open"), {path});
    if (!p.waitForStarted(5000))
        return false;
    // -1 waits with no time limit.
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

DocumentOpener &opener()
{
    static DocumentOpener current;
    return current;
}

} // namespace

DocumentOpener setDocumentOpener(DocumentOpener replacement)
{
    // The stored opener is moved out into previous, then replaced; the caller gets the old one
    // back to restore later.
    DocumentOpener previous = std::move(opener());
    opener() = std::move(replacement);
    return previous;
}

bool apri_file(const QString &path, bool attendi)
{
    if (!QFileInfo::exists(path))
        return false;
    return opener() ? opener()(path, attendi) : openWithDesktop(path, attendi);
}
