/*
 * Reads the template's zip entries, refuses it unless the body part is present, replaces tags in
 * the body, header and footer parts, and saves every entry as a new package. TagValues supplies
 * the values: plain tags first, then names with the E. prefix from the organisation's row.
 */
#include "TemplateFiller.h"

#include "PackageFile.h"
#include "TagReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace docx {

namespace {

const QString kDocumentPart = QStringLiteral("word/document.xml");
const QString kOrganisationPrefix = QStringLiteral("E.");

} // namespace

std::optional<QString> TagValues::valueOf(const QString &name) const
{
    // An exact, case-sensitive tag match wins, even over a name that starts with E.
    if (const auto it = tags.constFind(name); it != tags.constEnd())
        return *it;
    // Example: "e.Nome" matches the prefix in any case, leaving the column "Nome", which is
    // compared with each organisation key ignoring case.
    if (name.startsWith(kOrganisationPrefix, Qt::CaseInsensitive)) {
        const QString column = name.sliced(kOrganisationPrefix.size());
        for (auto it = organisation.constBegin(); it != organisation.constEnd(); ++it)
            if (it.key().compare(column, Qt::CaseInsensitive) == 0)
                return *it;
    }
    return std::nullopt;
}

bool isTaggedPart(const QString &entryName)
{
    // Anchored at both ends, so word/header1.xml and word/footer.xml match, but
    // word/_rels/header1.xml.rels does not.
    static const QRegularExpression part(QStringLiteral("^word/(document|header[0-9]*|footer[0-9]*)\\.xml$"));
    return part.match(entryName).hasMatch();
}

QString fillTemplate(const QString &templatePath, const QString &outputPath, const TagValues &values)
{
    const QString shownTemplate = QDir::toNativeSeparators(templatePath);
    QList<ZipEntry> entries;
    QString reason;
    if (!QFileInfo(templatePath).isFile())
        return QStringLiteral("Il modello \"%1\" non esiste!").arg(shownTemplate);
    if (!readZip(templatePath, entries, reason))
        return QStringLiteral("Il modello \"%1\" non è un documento Word (.docx) leggibile!\r%2")
            .arg(shownTemplate, reason);
    // A zip without word/document.xml is refused before anything is written.
    const bool hasBody = std::any_of(entries.cbegin(), entries.cend(),
                                     [](const ZipEntry &entry) { return entry.name == kDocumentPart; });
    if (!hasBody)
        return QStringLiteral("Il modello \"%1\" non è un documento Word (.docx) leggibile!\rManca %2.")
            .arg(shownTemplate, kDocumentPart);

    const TagLookup lookup = [&values](const QString &name) { return values.valueOf(name); };
    for (ZipEntry &entry : entries)
        if (isTaggedPart(entry.name))
            entry.data = replaceTags(entry.data, lookup);
    return saveNewPackage(outputPath, entries);
}

} // namespace docx
