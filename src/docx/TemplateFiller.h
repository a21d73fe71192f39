#pragma once
// Fills a Word template (.docx) and writes the result as a new document.
//
// Tags "<#name>" of the body, the headers and the footers take the value
// of the named tag; "<#E.column>" takes the column of the organisation's
// row (column names in any case). A tag that has no value is left as it
// stands, so a misspelt tag shows in the document where the user can mend
// the template. Every other part of the package is copied unchanged.

#include <QHash>
#include <QString>
#include <optional>

namespace docx {

struct TagValues {
    // Tag name (as written in the template) → text.
    QHash<QString, QString> tags;
    // Organisation column → text, for the tags "<#E.column>".
    QHash<QString, QString> organisation;

    std::optional<QString> valueOf(const QString &name) const;
};

// Empty on success; otherwise the Italian message to show. The template is
// only read; the output must not exist yet (it is never replaced) and is
// either written whole or not at all.
QString fillTemplate(const QString &templatePath, const QString &outputPath, const TagValues &values);

// True for the parts that hold tags: word/document.xml, word/headerN.xml,
// word/footerN.xml.
bool isTaggedPart(const QString &entryName);

} // namespace docx
