/*
 * Produces the PDF user guide from HTML held in the program's resources, laid out by QTextDocument
 * on A4 portrait pages with 18 mm side and 16 mm top and bottom margins. On any failure it returns
 * false and, when error is given, a short reason.
 */
#include "UserGuide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

QString guideHtml()
{
    QFile f(QStringLiteral(":/guida/guida.html"));
    // A missing or unreadable resource gives an empty string, which writeUserGuide treats as
    // having no guide text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

bool writeUserGuide(const QString &path, QString *error)
{
    const QString html = guideHtml();
    if (html.isEmpty()) {
        if (error)
            *error = QStringLiteral("testo della guida non disponibile");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("impossibile creare la cartella ") + QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        return false;
    }
    // Written beside the final name and renamed into place: a failure
    // never leaves half a guide to be opened next time.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Quadrivo - Guida"));
        writer.setCreator(QStringLiteral("Quadrivo"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 16),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
