// The list prints of the trainers' and rooms' pages: the rows of the page's
// list as shown at that moment, laid out under the organisation heading
// with "Pag." N on every page; the preview saves a real PDF; an empty list
// prints nothing.

#include "DocentiPage.h"
#include "ReportPreview.h"
#include "StrutturePage.h"
#include "TablesFixture.h"

#include <QFile>

namespace {

using reports::PagedReport;
using reports::PlacedBand;

class ListPrintTest : public TablesFixture {
protected:
    void SetUp() override
    {
        // setPreviewPresenter returns the presenter it replaces. It is kept in previous so that
        // TearDown can put it back.
        previous = reports::setPreviewPresenter([this](reports::ReportPreview &preview) {
            ++previews;
            // printed holds only the last report shown, so each test checks that previews is 1
            // before it reads printed.
            printed = preview.report();
            // The hook runs after the report is recorded and while the preview is still open. This
            // is how RoomsListAndItsPdf saves the PDF from inside the preview.
            if (onPreview)
                onPreview(preview);
        });
    }
    // Putting the earlier presenter back stops the lambda, which captures this, from being called
    // after the fixture is gone.
    void TearDown() override { reports::setPreviewPresenter(previous); }

    void openTrainers() { openPage(9); }
    void openRooms() { openPage(10); }

    // The text of an item on a page, by band and item name.
    static QString itemText(const reports::Page &page, const QString &band, const QString &item)
    {
        // Returns the text of the first item with that name in any band with that name. The
        // "<missing>" text makes an absent item fail the EXPECT_EQs with a visible value, instead
        // of matching an expected empty string.
        for (const PlacedBand &b : page.bands)
            if (b.name == band)
                for (const reports::Item &i : b.items)
                    if (i.name == item)
                        return i.text;
        return "<missing>";
    }
    static QStringList column(const PagedReport &report, const QString &field)
    {
        // Collects the field from the detail bands of every page, in page order, so the result is
        // the printed rows in sequence across page breaks. A row that lacks the item adds nothing
        // and shortens the list.
        QStringList values;
        for (const reports::Page &page : report.pages)
            for (const PlacedBand &b : page.bands)
                if (b.name == reports::list::detail)
                    for (const reports::Item &i : b.items)
                        if (i.name == field)
                            values << i.text;
        return values;
    }
    static QStringList titles(const reports::Page &page)
    {
        // Returns the texts of the first column-titles band, in item order. A page without that
        // band gives an empty list, which fails the comparison.
        for (const PlacedBand &b : page.bands)
            if (b.name == reports::list::columnTitles) {
                QStringList t;
                for (const reports::Item &i : b.items)
                    t << i.text;
                return t;
            }
        return {};
    }

    // The heading as printed: its line break becomes a new line.
    static QString printedHeading()
    {
        // The stored heading separates its lines with '\r', and the printed item is expected with
        // '\n'. For example, "Ente  -  Torino (TO)\rVia Po 3" is expected as "Ente  -  Torino
        // (TO)\nVia Po 3".
        return QString(frm_tabelle->intestazione_ente).replace('\r', '\n');
    }

    reports::PreviewPresenter previous;
    std::function<void(reports::ReportPreview &)> onPreview;
    int previews = 0;
    PagedReport printed;
};

// Both pages are opened with no rows and both print buttons are pressed. No preview is presented
// and no dialog of any kind is shown, not even a notice.
TEST_F(ListPrintTest, EmptyListsOpenNoPreview)
{
    openTrainers();
    press("AdvGlowButton22");
    openRooms();
    press("AdvGlowButton25");
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ListPrintTest, TrainersListOverSeveralPages)
{
    QStringList surnames;
    // Seventy rows span at least three pages. The number is zero-padded to three digits so that
    // text order equals insertion order: Cognome005 comes before Cognome010, whereas Cognome5
    // would sort after Cognome10.
    for (int i = 0; i < 70; ++i) {
        const QString surname = QString("Cognome%1").arg(i, 3, 10, QChar('0'));
        surnames << surname;
        // Row 5 has a null note and even rows have a null phone, so nulls sit at known positions.
        // As a result, note 5 is empty while note 6 is filled, and phone 0 is empty while phone 1
        // is "06 123".
        dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura, sigla, note, lres_doc, tel_doc, email_doc) "
                      "VALUES (?, 'Nome', 'Docente', 'CN', ?, 'Roma', ?, 'x@y.it')",
                      {surname, i == 5 ? QVariant() : QVariant("nota d'esempio"), i % 2 ? QVariant("06 123") : QVariant()});
    }
    openTrainers();
    // Precondition: the heading has a line break, so the check of '\r' becoming '\n' on every page
    // tests something real.
    ASSERT_TRUE(frm_tabelle->intestazione_ente.contains('\r'));
    press("AdvGlowButton22");
    ASSERT_EQ(previews, 1);

    EXPECT_EQ(printed.name, "Elenco Docenti");
    EXPECT_EQ(printed.format.orientation, reports::Orientation::Landscape);
    // Three pages leave at least one page that is neither the first nor the last, for the
    // row-count loop at the end.
    ASSERT_GE(printed.pageCount(), 3);
    // Every page must repeat the heading, the title, its own "Pag." number, the seven column
    // titles and a footer band.
    for (const reports::Page &page : printed.pages) {
        EXPECT_EQ(itemText(page, reports::list::pageHeader, "q_ente3"), printedHeading());
        EXPECT_EQ(itemText(page, reports::list::pageHeader, reports::list::title), "ELENCO FORMATORI");
        EXPECT_EQ(itemText(page, reports::list::pageHeader, reports::list::pageNumber),
                  QString("Pag. %1").arg(page.number));
        EXPECT_EQ(titles(page),
                  (QStringList{"Cognome", "Nome", "Sigla", "Note", "Residenza", "Telefono", "E-Mail"}));
        EXPECT_TRUE(page.bandNames().contains(reports::list::pageFooter));
    }
    // every row once, in the list's order, the same number on every full page
    EXPECT_EQ(column(printed, "cognome"), surnames);
    EXPECT_EQ(column(printed, "note").at(5), "");
    EXPECT_EQ(column(printed, "note").at(6), "nota d'esempio");
    EXPECT_EQ(column(printed, "telefono").mid(0, 2), (QStringList{"", "06 123"}));
    EXPECT_EQ(column(printed, "luogo_residenza").first(), "Roma");
    auto rowsOn = [](const reports::Page &page) { return int(page.bandNames().count(reports::list::detail)); };
    // Only the last page may hold fewer rows, so pages 1 to pageCount-2 are compared with page 0.
    // With exactly three pages, only page 1 is checked.
    for (int p = 1; p < printed.pageCount() - 1; ++p)
        EXPECT_EQ(rowsOn(printed.pages[p]), rowsOn(printed.pages[0])) << p;
}

TEST_F(ListPrintTest, PrintFollowsTheSearchedList)
{
    // Two of the three surnames match "ross" only when case is ignored, because they start with a
    // capital R.
    for (const char *s : {"Rossi", "Bianchi", "Rossini"})
        dm->query.run("INSERT INTO f07docenti (cogn_doc, nome_doc, figura) VALUES (?, 'Anna', 'Tutor')", {s});
    openTrainers();
    press("AdvGlowButton24");
    type("edt_cosa", "ross");
    press("btn_avvia_cerca");
    press("AdvGlowButton22");
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(column(printed, "cognome"), (QStringList{"Rossi", "Rossini"}));
}

TEST_F(ListPrintTest, TheHeadingLeavesOutTheFieldsWithoutValue)
{
    // As a new organisation is saved: phone and site blank, e-mail null.
    dm->query.run("UPDATE f01ente SET denom='Ente', sigla='', local='Torino', pr='TO', piva=NULL, indir='Via Po 3', "
                  "tel='', email=NULL, sito='   '");
    dm->query.run("INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('A1', 'Aula magna')");
    openRooms();
    // The blank, null and all-space values (sigla, piva, tel, email, sito) drop out together with
    // their separators. Only the name, the place with its province and the address remain.
    EXPECT_EQ(frm_tabelle->intestazione_ente, "Ente  -  Torino (TO)\rVia Po 3");
    dm->query.run("UPDATE f01ente SET piva='01234567890', tel='011 1', sito='www.x.it'");
    // The page is hidden and opened again before the heading is read, so the heading is built from
    // the updated row. The VAT number, phone and site now appear with their labels.
    frm_tabelle->hide();
    openRooms();
    EXPECT_EQ(frm_tabelle->intestazione_ente,
              "Ente  -  Torino (TO)  -  p.iva 01234567890\rVia Po 3 - Tel. 011 1 - Sito www.x.it");
}

TEST_F(ListPrintTest, RoomsListAndItsPdf)
{
    // The double quotes in the description must reach the print unchanged. The second room has
    // only a code and a description, so its place and e-mail print as empty text.
    dm->query.run("INSERT INTO f02strutture (sigla_lab, descr_lab_a, luogo_lab, tel_lab, email_lab) "
                  "VALUES ('B2', 'Laboratorio \"chimica\"', 'Roma', '06 1', 'lab@x.it')");
    dm->query.run("INSERT INTO f02strutture (sigla_lab, descr_lab_a) VALUES ('A1', 'Aula magna')");
    openRooms();
    const QString pdf = root.filePath("elenco.pdf");
    // Before saveAs runs, the file dialog is given the PDF path as its answer, so the save needs
    // no input and must succeed.
    onPreview = [&](reports::ReportPreview &preview) {
        dialogs.answer(pdf);
        EXPECT_TRUE(preview.saveAs());
    };
    press("AdvGlowButton25");
    ASSERT_EQ(previews, 1);

    EXPECT_EQ(printed.name, "Elenco Strutture");
    ASSERT_EQ(printed.pageCount(), 1);
    const reports::Page &page = printed.pages[0];
    EXPECT_EQ(itemText(page, reports::list::pageHeader, "q_ente4"), printedHeading());
    EXPECT_EQ(itemText(page, reports::list::pageHeader, reports::list::title), "ELENCO STRUTTURE / AULE");
    EXPECT_EQ(itemText(page, reports::list::pageHeader, reports::list::pageNumber), "Pag. 1");
    EXPECT_EQ(titles(page), (QStringList{"Descrizione Struttura", "Sigla", "Località", "Telefono", "E-Mail"}));
    // "Aula magna" comes first even though it was inserted second, so the expected order is by
    // description, not by insertion.
    EXPECT_EQ(column(printed, "descrizione_struttura"), (QStringList{"Aula magna", "Laboratorio \"chimica\""}));
    EXPECT_EQ(column(printed, "localita"), (QStringList{"", "Roma"}));
    EXPECT_EQ(column(printed, "email"), (QStringList{"", "lab@x.it"}));

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF file begins with "%PDF". The size bound rules out a file holding little more than that
    // header. On failure, the first eight bytes are printed.
    EXPECT_TRUE(bytes.startsWith("%PDF")) << bytes.left(8).toStdString();
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Error).isEmpty());
}

} // namespace
