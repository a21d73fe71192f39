/*
 * Builds a minimal WordprocessingML package in memory and saves it through saveNewPackage. Four
 * parts are fixed: the content types, the package relationship to the body, the body's
 * relationship to its styles, and a styles part with document defaults. Only word/document.xml
 * depends on the paragraphs; paragraphXml turns each one into a single w:p.
 */
#include "SimpleDocument.h"

#include "PackageFile.h"
#include "TagReplace.h"

namespace docx {

namespace {

// Declares media types by extension for .rels and .xml, and explicitly for the body and styles
// parts so a word processor recognises them.
const QByteArray kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

// The package-level relationship that marks word/document.xml as the main document.
const QByteArray kPackageRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

// Links the body to styles.xml; relationship Ids are scoped to their own relationships part, so
// rId1 can repeat here.
const QByteArray kDocumentRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";

// Defaults for every run and paragraph: Calibri, w:sz 22 half-points (11 points, matching
// SimpleParagraph's default), Italian, and 120 twentieths of a point (6 points) after each
// paragraph.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/><w:sz w:val=\"22\"/><w:lang w:val=\"it-IT\"/>"
    "</w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "</w:styles>";

QString paragraphXml(const SimpleParagraph &paragraph)
{
    QString xml = QStringLiteral("<w:p>");
    // Paragraph properties must come before any run in w:p.
    if (paragraph.align == SimpleParagraph::Align::Center)
        xml += QStringLiteral("<w:pPr><w:jc w:val=\"center\"/></w:pPr>");
    // An empty paragraph gets no run and still shows as a blank line.
    if (paragraph.text.isEmpty())
        return xml + QStringLiteral("</w:p>");
    xml += QStringLiteral("<w:r><w:rPr>");
    if (paragraph.bold)
        xml += QStringLiteral("<w:b/>");
    // w:sz counts half-points: 11 points becomes 22, 14 becomes 28.
    xml += QStringLiteral("<w:sz w:val=\"%1\"/></w:rPr>").arg(paragraph.points * 2);
    // xml:space preserve keeps the leading and trailing blanks of the text.
    xml += QStringLiteral("<w:t xml:space=\"preserve\">") + escapeXmlText(paragraph.text) +
           QStringLiteral("</w:t></w:r></w:p>");
    return xml;
}

QByteArray documentXml(const QList<SimpleParagraph> &paragraphs)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                 "<w:body>");
    for (const SimpleParagraph &paragraph : paragraphs)
        xml += paragraphXml(paragraph);
    // A4 portrait, 2 cm margins.
    xml += QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                          "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
                          "w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>"
                          "</w:body></w:document>");
    // The prolog declares UTF-8, so the text is encoded to match.
    return xml.toUtf8();
}

} // namespace

QString writeSimpleDocument(const QString &path, const QList<SimpleParagraph> &paragraphs)
{
    // Each path here must match the names in the content types and relationships above, or a word
    // processor cannot open the package.
    return saveNewPackage(path, {{QStringLiteral("[Content_Types].xml"), kContentTypes},
                                 {QStringLiteral("_rels/.rels"), kPackageRelations},
                                 {QStringLiteral("word/document.xml"), documentXml(paragraphs)},
                                 {QStringLiteral("word/_rels/document.xml.rels"), kDocumentRelations},
                                 {QStringLiteral("word/styles.xml"), kStyles}});
}

} // namespace docx
