/*
 * Builds the room-usage Word document in a fixed order. It first makes sure the template file
 * exists, writing a default one with heading paragraphs and tag placeholders when it is missing.
 * It then makes the documents folder and gathers the tag values: the summary, course and dates as
 * given, an address line and a contacts line built from the organisation's first row, and every
 * organisation column. Finally it fills the template into a new dated file. Each step reports an
 * error string that is empty on success, and the first non-empty one is returned with an empty
 * path.
 */
#include "RoomUsageDocument.h"

#include "Dataset.h"
#include "HeadingText.h"
#include "ProgramPaths.h"
#include "SimpleDocument.h"
#include "TemplateFiller.h"

#include <QDir>
#include <QFileInfo>

namespace timetable {

namespace {

// The template's file name under Sys and the stem of every dated output both come from this name,
// so changing it also moves the template the program looks for.
const QString kDocumentName = QStringLiteral("Riepilogo Strutture-Aule");

QString cannotMakeFolder(const QString &folder)
{
    return QStringLiteral("Impossibile creare la cartella \"%1\"!").arg(QDir::toNativeSeparators(folder));
}

// Each placeholder in angle brackets is a tag that the filler replaces, and "E.denom" is one of
// the organisation fields; the empty braces give blank paragraphs between the blocks.
QList<docx::SimpleParagraph> defaultTemplate()
{
    using Align = docx::SimpleParagraph::Align;
    return {
        {QStringLiteral("<#E.denom>"), Align::Center, true, 14},
        {QStringLiteral("<#indirizzo>"), Align::Center, false, 10},
        {QStringLiteral("<#recapiti>"), Align::Center, false, 9},
        {},
        {QStringLiteral("Riepilogo ore di utilizzo Strutture/Aule"), Align::Center, true, 16},
        {QStringLiteral("<#corso>"), Align::Center, true, 12},
        {QStringLiteral("<#date>"), Align::Center, false, 11},
        {},
        {QStringLiteral("<#riepilogo>"), Align::Left, false, 11},
    };
}

// "Via Po 3 - 10100 Torino (TO)" and "Tel. 011 - Fax 012 - e@x.it" of the
// organisation's row, each field left out with its label when it has no
// value.
QString addressLine(const fb::Rows &organisation)
{
    // With no organisation row the line is empty, so the tag is filled with nothing instead of
    // reading row 0 of an empty set.
    if (organisation.isEmpty())
        return {};
    auto value = [&](const char *column) { return organisation.value(0, QLatin1String(column)); };
    QString town = fieldText(value("cap"));
    // The town part is the postcode followed by the place, joined by a space.
    appendField(town, QStringLiteral(" "), QString(), placeText(value("local"), value("pr")));
    QString line = fieldText(value("indir"));
    // The street comes first, then the town after a dash.
    appendField(line, QStringLiteral(" - "), QString(), town);
    return line;
}

// Telephone, fax and email, in that fixed order; only the first two carry a label.
QString contactsLine(const fb::Rows &organisation)
{
    if (organisation.isEmpty())
        return {};
    auto value = [&](const char *column) { return organisation.value(0, QLatin1String(column)); };
    QString line;
    appendField(line, QStringLiteral(" - "), QStringLiteral("Tel. "), value("tel"));
    appendField(line, QStringLiteral(" - "), QStringLiteral("Fax "), value("fax"));
    appendField(line, QStringLiteral(" - "), QString(), value("email"));
    return line;
}

} // namespace

QString roomUsageTemplatePath()
{
    return quadrivoPath(QStringLiteral("Sys/") + kDocumentName + QStringLiteral(".docx"));
}

QString documentsFolder()
{
    return quadrivoPath(QStringLiteral("Documenti"));
}

QString ensureRoomUsageTemplate(const QString &path)
{
    // An existing file is kept as it is, whatever it contains, and counts as success.
    if (QFileInfo::exists(path))
        return {};
    const QString folder = QFileInfo(path).absolutePath();
    // Qt's mkpath also returns true when the folder already exists, so only a real failure reaches
    // the error.
    if (!QDir().mkpath(folder))
        return cannotMakeFolder(folder);
    return docx::writeSimpleDocument(path, defaultTemplate());
}

QHash<QString, QString> organisationFields(const fb::Rows &organisation)
{
    QHash<QString, QString> fields;
    // Every column name becomes a key even when there is no row, with empty text as its value.
    for (int c = 0; c < organisation.columnCount(); ++c)
        fields.insert(organisation.columns().at(c),
                      organisation.isEmpty() ? QString() : Dataset::displayText(organisation.value(0, c)));
    return fields;
}

QString datedDocumentPath(const QString &folder, const QDateTime &when)
{
    // The time uses dots instead of colons because colons are not allowed in Windows file names.
    const QString stem = kDocumentName + QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".docx"));
    // The numbering starts at 2; if the plain name and " (2)" both exist, the result ends in "
    // (3).docx". This only checks existing files and creates none.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(stem + QStringLiteral(" (%1).docx").arg(n));
    return path;
}

RoomUsageDocument makeRoomUsageDocument(const QString &riepilogo, const QString &corso, const QString &date,
                                        const fb::Rows &organisation, const QDateTime &when)
{
    const QString templatePath = roomUsageTemplatePath();
    // The template is ensured before the folder and the fill are tried, so a missing template that
    // cannot be written stops the whole build.
    if (QString error = ensureRoomUsageTemplate(templatePath); !error.isEmpty())
        return {{}, error};
    const QString folder = documentsFolder();
    if (!QDir().mkpath(folder))
        return {{}, cannotMakeFolder(folder)};

    docx::TagValues values;
    values.tags = {{QStringLiteral("riepilogo"), riepilogo},
                   {QStringLiteral("corso"), corso},
                   {QStringLiteral("date"), date},
                   {QStringLiteral("indirizzo"), addressLine(organisation)},
                   {QStringLiteral("recapiti"), contactsLine(organisation)}};
    values.organisation = organisationFields(organisation);
    // The free name is chosen only after the folder exists, so the existence checks look in the
    // real folder.
    const QString path = datedDocumentPath(folder, when);
    if (QString error = docx::fillTemplate(templatePath, path, values); !error.isEmpty())
        return {{}, error};
    return {path, {}};
}

} // namespace timetable
