/*
 * Tests fillTemplate end to end on real .docx packages, and writeSimpleDocument. The fixture
 * builds a template package in memory with templateEntries and a 4096-byte picture, then writes it
 * to a temporary directory with writeZip. Each test fills that template to a new file. Results are
 * checked two ways: readZip compares entries and bytes with the template, and readDocument reports
 * paragraph texts, runs with their formatting, headers and footers. Tests skip when that reader,
 * or the Python library used for a third-party template, is unavailable. Failing fills must give a
 * message and leave every file as it was.
 */
#include "DocumentReader.h"
#include "SimpleDocument.h"
#include "TemplateFiller.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace docx;

namespace {

// Declares the w: and r: prefixes that the body, header and footer parts use.
const QByteArray kWordNamespaces = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const QByteArray kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// A template as a word processor saves it: a tag split over three runs of
// different formatting, one in a paragraph of its own, an unknown tag, a
// header and a footer with tags, and a picture that must pass untouched.
QList<ZipEntry> templateEntries(const QByteArray &picture)
{
    // Overrides register the body, header and footer parts, and the Default for .bin gives the
    // picture entry a content type.
    const QByteArray contentTypes =
        kXmlDeclaration +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"bin\" ContentType=\"application/octet-stream\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/header1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
        "<Override PartName=\"/word/footer1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
        "</Types>";
    const QByteArray rels =
        kXmlDeclaration + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" "
                          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                          "Target=\"word/document.xml\"/></Relationships>";
    // Links rIdH and rIdF, which the sectPr references below use, to the header and footer parts.
    const QByteArray documentRels =
        kXmlDeclaration +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdH\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
        "Target=\"header1.xml\"/>"
        "<Relationship Id=\"rIdF\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
        "Target=\"footer1.xml\"/></Relationships>";
    // The first paragraph splits <#corso> as "&lt;#", "cor" and "so&gt;" over bold, italic and
    // underlined runs, with spelling marks and a bookmark between them. <#sconosciuto> has no
    // value and must stay as text.
    const QByteArray document =
        kXmlDeclaration + "<w:document " + kWordNamespaces + "><w:body>" +
        "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Corso: &lt;#</w:t></w:r>"
        "<w:proofErr w:type=\"spellStart\"/><w:r><w:rPr><w:i/></w:rPr><w:t>cor</w:t></w:r>"
        "<w:proofErr w:type=\"spellEnd\"/><w:bookmarkStart w:id=\"0\" w:name=\"qui\"/><w:bookmarkEnd w:id=\"0\"/>"
        "<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">so&gt; fine</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>&lt;#riepilogo&gt;</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>&lt;#sconosciuto&gt;</w:t></w:r></w:p>"
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdF\"/></w:sectPr>"
        "</w:body></w:document>";
    // The tag is split over two runs, and its upper-case column name must still find the
    // lower-case "denom" in the organisation values.
    const QByteArray header = kXmlDeclaration + "<w:hdr " + kWordNamespaces +
                              "><w:p><w:r><w:t>&lt;#E.</w:t></w:r><w:r><w:t>DENOM&gt;</w:t></w:r></w:p></w:hdr>";
    const QByteArray footer = kXmlDeclaration + "<w:ftr " + kWordNamespaces +
                              "><w:p><w:r><w:t>Periodo: &lt;#date&gt;</w:t></w:r></w:p></w:ftr>";
    // Entry order matters: the fill test expects the same names in the same order, including the
    // empty folder entry "word/media/".
    return {{"[Content_Types].xml", contentTypes},
            {"_rels/.rels", rels},
            {"word/document.xml", document},
            {"word/_rels/document.xml.rels", documentRels},
            {"word/header1.xml", header},
            {"word/footer1.xml", footer},
            {"word/media/", {}},
            {"word/media/logo.bin", picture}};
}

TagValues sampleValues()
{
    TagValues values;
    // The course value holds & and < > to exercise escaping. The summary mixes CR LF, CR and LF,
    // with blanks at both ends, to exercise breaks and kept spacing.
    values.tags = {{"corso", "C1 & <Cucina>"},
                   {"riepilogo", "  primo\r\nsecondo\rterzo\nquarto  "},
                   {"date", "dal 01/02/2026 al 28/02/2026"}};
    values.organisation = {{"denom", "Ente \"Il Faro\""}, {"indir", "Via Roma 1"}};
    return values;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so it compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TemplateFiller : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A varied byte pattern, so a picture entry that is altered or truncated in the output no
        // longer compares equal.
        for (int i = 0; i < 4096; ++i)
            picture.append(char((i * 7919) % 256));
        templatePath = dir.filePath("modello.docx");
        QString error;
        // writeZip reports failure through error, which is shown if the assertion fails.
        ASSERT_TRUE(writeZip(templatePath, templateEntries(picture), error)) << error.toStdString();
    }

    // What the reader sees; skips the test when the reader is missing.
    ReadDocument read(const QString &path)
    {
        // An empty result means the archive passed the zip check before the reader is asked for
        // its contents.
        EXPECT_EQ(zipTestFailure(path), QString());
        return readDocument(path);
    }

    QTemporaryDir dir;
    QByteArray picture;
    QString templatePath;
};

} // namespace

TEST_F(TemplateFiller, FillsBodyHeaderAndFooterAsAnotherReaderSeesThem)
{
    // Bytes taken before filling, to show the template itself is not modified.
    const QByteArray before = fileBytes(templatePath);
    const QString output = dir.filePath("risultato.docx");
    ASSERT_EQ(fillTemplate(templatePath, output, sampleValues()), QString());

    EXPECT_EQ(fileBytes(templatePath), before) << "the template is only read";
    QList<ZipEntry> entries;
    QString error;
    ASSERT_TRUE(readZip(output, entries, error)) << error.toStdString();
    QStringList names;
    for (const ZipEntry &entry : entries)
        names << entry.name;
    // Same names in the same order as the template, the empty folder entry included.
    EXPECT_EQ(names,
              QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
                           "word/header1.xml", "word/footer1.xml", "word/media/", "word/media/logo.bin"}));
    // The picture and the document relationships pass through byte for byte: parts without tags
    // are copied, not rewritten.
    EXPECT_EQ(entries.last().data, picture);
    EXPECT_EQ(entries.at(3).data, templateEntries(picture).at(3).data);

    const ReadDocument document = read(output);
    if (!document.unavailable.isEmpty())
        GTEST_SKIP() << document.unavailable.toStdString();
    ASSERT_EQ(document.error, QString());
    // The split tag is rebuilt into one value, CR LF and CR read as line breaks, edge blanks
    // survive, and the unknown tag reads as its literal text.
    EXPECT_EQ(document.body,
              QStringList({"Corso: C1 & <Cucina> fine", "  primo\nsecondo\nterzo\nquarto  ", "<#sconosciuto>"}));
    // All three runs remain: the bold first holds the value, the italic middle one is empty, and
    // the last keeps " fine".
    ASSERT_EQ(document.runs.value(0).size(), 3);
    const ReadRun first = document.runs.at(0).at(0);
    EXPECT_EQ(first.text, "Corso: C1 & <Cucina>");
    EXPECT_TRUE(first.bold) << "the value keeps the formatting of the run where the tag starts";
    EXPECT_FALSE(first.italic);
    EXPECT_EQ(document.runs.at(0).at(1).text, "");
    EXPECT_EQ(document.runs.at(0).at(2).text, " fine");
    // The header's organisation tag resolves across its two runs; the footer keeps its text before
    // the tag.
    EXPECT_EQ(document.headers, QStringList({"Ente \"Il Faro\""}));
    EXPECT_EQ(document.footers, QStringList({"Periodo: dal 01/02/2026 al 28/02/2026"}));
}

TEST_F(TemplateFiller, RefusesWithAMessageAndWritesNothing)
{
    const QString existing = dir.filePath("esistente.docx");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("documento dell'utente");
    }
    const QString notZip = dir.filePath("testo.docx");
    {
        QFile file(notZip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("non sono uno zip");
    }
    const QString noBody = dir.filePath("senza-corpo.docx");
    QString error;
    // A zip holding only a header, with no word/document.xml, must be refused as a template.
    ASSERT_TRUE(writeZip(noBody, {{"word/header1.xml", "<w:hdr/>"}}, error));

    struct {
        const char *name;
        QString templatePath, output, messageStart;
    } const cases[] = {
        {"missing template", dir.filePath("manca.docx"), dir.filePath("a.docx"), "Il modello \""},
        {"template not a zip", notZip, dir.filePath("b.docx"), "Il modello \""},
        {"zip without a document body", noBody, dir.filePath("c.docx"), "Il modello \""},
        {"output already there", templatePath, existing, "Impossibile scrivere il file \""},
        {"output over the template", templatePath, templatePath, "Impossibile scrivere il file \""},
        {"output folder missing", templatePath, dir.filePath("manca/d.docx"), "Impossibile scrivere il file \""},
    };
    // Snapshots taken before any attempt: the template bytes and the directory listing, hidden
    // entries included.
    const QByteArray templateBefore = fileBytes(templatePath);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Records whether the output was there before, since two cases name a file that already
        // exists.
        const bool existed = QFile::exists(c.output);
        const QString message = fillTemplate(c.templatePath, c.output, sampleValues());
        EXPECT_TRUE(message.startsWith(c.messageStart)) << message.toStdString();
        // The output must exist afterwards exactly when it did before: no new file on failure and
        // no existing one removed.
        EXPECT_EQ(QFile::exists(c.output), existed);
    }
    EXPECT_EQ(fileBytes(existing), QByteArray("documento dell'utente"));
    EXPECT_EQ(fileBytes(templatePath), templateBefore);
    // An identical listing means any temporary file used while writing was removed after each
    // failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore)
        << "no scratch file left behind";
}

TEST_F(TemplateFiller, PlainDocumentWrittenFromCodeOpensInAnotherReader)
{
    const QString path = dir.filePath("semplice.docx");
    using Align = SimpleParagraph::Align;
    // Three paragraphs: a centred bold title with characters needing escaping, an empty default
    // paragraph, and a plain left-aligned line with edge blanks.
    ASSERT_EQ(writeSimpleDocument(path, {{"Titolo & <sottotitolo>", Align::Center, true, 16},
                                         {},
                                         {"  testo con spazi  ", Align::Left, false, 11}}),
              QString());
    // A second write to the now existing path is refused with the same message prefix that
    // fillTemplate uses.
    EXPECT_TRUE(writeSimpleDocument(path, {{"altro"}}).startsWith("Impossibile scrivere il file \""))
        << "an existing file is never replaced";

    const ReadDocument document = read(path);
    if (!document.unavailable.isEmpty())
        GTEST_SKIP() << document.unavailable.toStdString();
    ASSERT_EQ(document.error, QString());
    // Text reads back unescaped with edge blanks kept, and the empty paragraph reads as an empty
    // string.
    EXPECT_EQ(document.body, QStringList({"Titolo & <sottotitolo>", "", "  testo con spazi  "}));
    EXPECT_TRUE(document.runs.at(0).at(0).bold);
    EXPECT_FALSE(document.runs.at(2).at(0).bold);
}

TEST_F(TemplateFiller, TemplateSavedByAnotherProgramKeepsEveryOtherPart)
{
    // python-docx saves a full package from Word's own default template:
    // styles, theme, settings, numbering, a thumbnail.
    const QString made = dir.filePath("da-python.docx");
    // The script splits an organisation tag over a bold run, an italic run and a plain one, then
    // puts the date tag in the header; it saves to its first argument.
    const PythonDocxRun run = runPythonDocx(R"(
import sys, docx
d = docx.Document()
p = d.add_paragraph()
r = p.add_run("Ente: <#E."); r.bold = True
r = p.add_run("de"); r.italic = True
p.add_run("nom> - <#corso>")
d.add_paragraph("<#riepilogo>")
d.sections[0].header.paragraphs[0].text = "<#date>"
d.save(sys.argv[1])
)",
                                            {made});
    if (!run.unavailable.isEmpty())
        GTEST_SKIP() << run.unavailable.toStdString();
    ASSERT_EQ(run.error, QString());

    const QString output = dir.filePath("da-python-compilato.docx");
    ASSERT_EQ(fillTemplate(made, output, sampleValues()), QString());
    QList<ZipEntry> before, after;
    QString error;
    ASSERT_TRUE(readZip(made, before, error));
    ASSERT_TRUE(readZip(output, after, error));
    // The filled package keeps every entry in order. Only parts that isTaggedPart selects may
    // differ; every other part must match byte for byte.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before.at(i).name.toStdString());
        EXPECT_EQ(after.at(i).name, before.at(i).name);
        if (!isTaggedPart(before.at(i).name)) {
            EXPECT_EQ(after.at(i).data, before.at(i).data);
        }
    }

    const ReadDocument document = read(output);
    ASSERT_EQ(document.error, QString());
    // "E." + "de" + "nom" across three runs rejoins to the organisation name, and the second tag
    // in the same run is filled too.
    EXPECT_EQ(document.body,
              QStringList({"Ente: Ente \"Il Faro\" - C1 & <Cucina>", "  primo\nsecondo\nterzo\nquarto  "}));
    EXPECT_TRUE(document.runs.at(0).at(0).bold);
    // The header paragraph holds only the date tag, so it reads as the bare value.
    EXPECT_EQ(document.headers, QStringList({"dal 01/02/2026 al 28/02/2026"}));
}
