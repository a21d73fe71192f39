// The menu entry "Verifica dati": the integrity check's findings in a grid
// with a count per kind, and their list print.

#include "ApplicationObjects.h"
#include "MenuEntries.h"
#include "ReportPreview.h"
#include "TablesFixture.h"
#include "Tfrm_menu.h"
#include "VerificaDatiForm.h"
#include "ListReport.h"

#include <QTableWidget>

namespace {

// Fixture for the integrity check. SetUp swaps the report preview for a catcher that counts
// previews and keeps the last report, and TearDown puts the earlier presenter back.
class VerificaDatiTest : public TablesFixture {
protected:
    VerificaDatiTest() : TablesFixture(kAllForms) {}
    void SetUp() override
    {
        // The earlier presenter is kept in previous so that TearDown can restore it.
        previous = reports::setPreviewPresenter([this](reports::ReportPreview &preview) {
            ++previews;
            printed = preview.report();
        });
    }
    void TearDown() override { reports::setPreviewPresenter(previous); }

    // Opens the form through its menu entry and finds it by object name under frm_menu. If it is
    // missing, the expectation fails and null is returned, so callers assert on the result.
    VerificaDatiForm *open()
    {
        MenuEntries::v_verifica_datiClick();
        auto *form = frm_menu->findChild<VerificaDatiForm *>("frm_verifica_dati");
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }
    template <typename W>
    static W *in(VerificaDatiForm *form, const QString &name)
    {
        W *w = form->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    reports::PreviewPresenter previous;
    int previews = 0;
    reports::PagedReport printed;
};

} // namespace

TEST_F(VerificaDatiTest, ListsTheFindingsWithTheirCountsAndPrintsThem)
{
    VerificaDatiForm *form = open();
    ASSERT_NE(form, nullptr);
    // With nothing inserted there are no findings, the counts end with "Nessun problema trovato."
    // and printing is disabled.
    EXPECT_EQ(in<QTableWidget>(form, "dbg_verifica")->rowCount(), 0);
    EXPECT_TRUE(in<QLabel>(form, "lbl_conteggi")->text().endsWith("Orari non leggibili: 0 - Nessun problema trovato."));
    EXPECT_FALSE(in<QPushButton>(form, "btn_stampa")->isEnabled());
    in<QPushButton>(form, "btn_chiudi")->click();
    EXPECT_FALSE(form->isVisible());

    // Plants two faults. Distribution 4 claims 2 hours assigned with no assignments behind them,
    // and course C2 ends before it starts.
    select("INSERT INTO f13rip_ud (id, hprev, hassegn, hresto) VALUES (4, 6, 2, 4)");
    select("INSERT INTO f12corsi (id, sigla_cso, hprev, data_dal, data_al) VALUES (2, 'C2', 10, ?, ?)",
           {QDate(2025, 5, 1), QDate(2025, 4, 1)});
    // Opening the entry again returns the same form instance, which runs the check afresh.
    ASSERT_EQ(open(), form);
    auto *grid = in<QTableWidget>(form, "dbg_verifica");
    // Findings are listed counter faults first, then date faults.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Tipo");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Descrizione");
    EXPECT_EQ(grid->item(0, 0)->text(), "Contatori errati");
    EXPECT_TRUE(grid->item(0, 1)->text().startsWith("Ripartizione id 4 ")) << grid->item(0, 1)->text().toStdString();
    EXPECT_EQ(grid->item(1, 0)->text(), "Date non coerenti");
    EXPECT_EQ(grid->item(1, 1)->text(), "Corso C2 (id 2): la data di fine 01/04/2025 precede quella di inizio 01/05/2025");
    EXPECT_TRUE(in<QLabel>(form, "lbl_conteggi")->text().startsWith("Contatori errati: 1 - Ore oltre il previsto: 0 - "
                                                                   "Date non coerenti: 1"));

    in<QPushButton>(form, "btn_stampa")->click();
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(printed.name, "Verifica dati");
    QStringList kinds, texts;
    // Gathers the "tipo" and "descrizione" items from every detail band on every printed page, in
    // print order.
    for (const reports::Page &page : printed.pages)
        for (const reports::PlacedBand &band : page.bands)
            if (band.name == reports::list::detail)
                for (const reports::Item &item : band.items) {
                    if (item.name == "tipo")
                        kinds << item.text;
                    if (item.name == "descrizione")
                        texts << item.text;
                }
    EXPECT_EQ(kinds, QStringList({"Contatori errati", "Date non coerenti"}));
    EXPECT_EQ(texts.value(1), grid->item(1, 1)->text());
    form->close();
}

TEST_F(VerificaDatiTest, RecomputesTheCountersOnRequestAndNothingElse)
{
    select("INSERT INTO f13rip_ud (id, hprev, hassegn, hresto) VALUES (4, 6, 2, 4)");
    select("INSERT INTO f12corsi (id, sigla_cso, hprev, data_dal, data_al) VALUES (2, 'C2', 10, ?, ?)",
           {QDate(2025, 5, 1), QDate(2025, 4, 1)});
    VerificaDatiForm *form = open();
    ASSERT_NE(form, nullptr);
    auto *ripara = in<QPushButton>(form, "btn_ripara");
    ASSERT_TRUE(ripara->isEnabled());

    // Declined: nothing changes.
    dialogs.answer("N");
    ripara->click();
    EXPECT_EQ(in<QTableWidget>(form, "dbg_verifica")->rowCount(), 2);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());

    dialogs.answer("S");
    ripara->click();
    const QStringList notices = dialogs.textsOf(DialogKind::Notice);
    ASSERT_EQ(notices.size(), 1);
    // One notice sums up the repair, with "\r" separating the count line from each repaired
    // distribution.
    EXPECT_TRUE(notices.first().startsWith("Contatori corretti: 1\rRipartizione id 4 ")) << notices.first().toStdString();
    // Only the counters were mended: the dates are still wrong, and listed.
    auto *grid = in<QTableWidget>(form, "dbg_verifica");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "Date non coerenti");
    // The repair button is disabled once no counter faults remain.
    EXPECT_FALSE(ripara->isEnabled());
    // With no hours assigned, the repair sets hassegn to 0 and hresto to hprev, which is 6 for
    // distribution 4.
    dm->query.run("select hassegn, hresto from f13rip_ud where id=4");
    EXPECT_EQ(dm->query.field("hassegn").toInt(), 0);
    EXPECT_EQ(dm->query.field("hresto").toInt(), 6);
    dm->query.close();
    form->close();
}
