#pragma once
// A plain Word document written from code: a list of paragraphs, each one
// run of text with its alignment, weight and size. The program writes its
// default templates this way; a user may then restyle them in any word
// processor.

#include <QList>
#include <QString>

namespace docx {

struct SimpleParagraph {
    enum class Align { Left, Center };
    QString text;
    Align align = Align::Left;
    bool bold = false;
    int points = 11;
};

// Empty on success; otherwise the Italian message to show. Never replaces
// an existing file.
QString writeSimpleDocument(const QString &path, const QList<SimpleParagraph> &paragraphs);

} // namespace docx
