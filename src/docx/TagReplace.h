#pragma once
// Tags "<#name>" in the text of one WordprocessingML part (the body, a
// header or a footer). The word processor often splits a tag over several
// runs (a spelling mark, a bookmark or a change of formatting between its
// characters), so tags are looked for in the joined text of each paragraph:
// the value goes into the run where the tag starts, keeping that run's
// formatting, and the tag's characters are taken out of the runs after it.
// Line breaks of a value (CR LF, LF or CR) become breaks of that run;
// blanks at either end are kept.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace docx {

// The value of a tag by its name (blanks around the name removed), or
// nothing when the tag is unknown: an unknown tag stays as it stands.
using TagLookup = std::function<std::optional<QString>(const QString &name)>;

QByteArray replaceTags(const QByteArray &partXml, const TagLookup &lookup);

// The text as XML character data: & < > escaped, characters that XML
// cannot carry dropped.
QString escapeXmlText(const QString &text);

} // namespace docx
