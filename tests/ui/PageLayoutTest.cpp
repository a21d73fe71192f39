// What the planner sees of a page while filling it: the notice about a
// missing field names it and puts the focus on it, a field that must be
// filled never looks disabled, the pick sheets and panels that come and go
// move neither the fields nor the buttons, and after a save the focus is
// on the first field.

#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "PlanningRows.h"
#include "RecordPage.h"
#include "TablesFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace planning_rows;

namespace {

const QDate kDal(2026, 9, 1);
const QDate kAl(2026, 12, 31);

class PageLayoutTest : public TablesFixture {
protected:
    void SetUp() override
    {
        idMat = materia(QStringLiteral("MAT"));
        idCor = corso(QStringLiteral("C1"), 100, kDal, kAl);
        idMod = modulo(idCor, idMat, QStringLiteral("M1"), 40, 3, kDal, kAl);
        idUni = unita(idMod, 1, 10, kDal, kAl);
        idDoc = docente(QStringLiteral("Rossi"));
        idObi = obiettivo(QStringLiteral("Saper fare"));
    }
    // Where a widget sits on its page once the layouts have settled.
    int heightOf(const QString &name, const QString &pageName)
    {
        QCoreApplication::processEvents();
        return widget(name)->mapTo(widget(pageName), QPoint()).y();
    }
    void pick(const QString &button, const QString &grid, Dataset &list, const QVariant &id)
    {
        widget<QToolButton>(button)->click();
        ASSERT_TRUE(list.locate("id", id));
        widget<DatasetGrid>(grid)->clickRow(list.currentRow());
    }
    // "Salva" refused with the notice naming the field, the focus on focused.
    void expectMissing(const QString &button, const QString &caption, QWidget *focused)
    {
        dialogs.clear();
        press(button);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Dati obbligatori mancanti!\rManca: " + caption});
        EXPECT_EQ(frm_tabelle->focusWidget(), focused) << caption.toStdString();
    }
    void typeByHand(QLineEdit *edit, const QString &text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
    }

    qint64 idMat = 0, idCor = 0, idMod = 0, idUni = 0, idDoc = 0, idObi = 0;
};

TEST_F(PageLayoutTest, EveryMandatoryFieldOfEveryPageHasItsName)
{
    for (int i = 0; i < widget<QTabWidget>("pgc_tab")->count(); ++i) {
        auto *page = qobject_cast<RecordPage *>(frm_tabelle->pagina(i));
        if (!page)
            continue;
        for (const QString &caption : page->mandatoryCaptions())
            EXPECT_FALSE(caption.isEmpty()) << page->objectName().toStdString();
    }
    auto captions = [](int index) { return qobject_cast<RecordPage *>(frm_tabelle->pagina(index))->mandatoryCaptions(); };
    EXPECT_EQ(captions(13), (QStringList{"N° Unità Did.", "Docente", "Obiettivo", "Ore previste"}));
    EXPECT_EQ(captions(14), (QStringList{"Sigla modulo", "Materia", "Corso", "Quantità Unità Didattiche",
                                         "Ore previste", "Dal", "Al"}));
}

// The planner's first distribution: each missing field named in turn, the
// focus where it can be filled (the pick button of a picked field), the
// objective a field like the others.
TEST_F(PageLayoutTest, DistributionNamesEachMissingFieldAndFocusesIt)
{
    openPage(13);
    auto *obiettivo = widget<QLineEdit>("edt_obi_rud");
    EXPECT_FALSE(obiettivo->isReadOnly());
    EXPECT_TRUE(obiettivo->isEnabled());
    EXPECT_TRUE(obiettivo->styleSheet().isEmpty());

    expectMissing("btn_salva_rud", "N° Unità Did.", widget("SpeedButton26"));
    pick("SpeedButton26", "SMDBGrid7", dm->t_uni, idUni);
    expectMissing("btn_salva_rud", "Docente", widget("sbt_doc_rud"));
    pick("sbt_doc_rud", "dbg_doc_rud", dm->t_doc, idDoc);
    expectMissing("btn_salva_rud", "Obiettivo", widget("edt_obi_rud"));

    // Typing into the objective is editing it: "Inserisci" and "Modifica" appear.
    typeByHand(obiettivo, "Saper essere");
    EXPECT_EQ(obiettivo->text(), "Saper essere");
    EXPECT_TRUE(widget("btn_ins_obi")->isVisibleTo(widget("p_rud")));
    EXPECT_TRUE(widget("btn_mod_obi")->isVisibleTo(widget("p_rud")));
    widget<QToolButton>("sbt_pul_obi_rud")->click();
    EXPECT_FALSE(widget("btn_ins_obi")->isVisibleTo(widget("p_rud")));

    pick("SpeedButton14", "SMDBGrid23", dm->t_obi, idObi);
    expectMissing("btn_salva_rud", "Ore previste", widget("edt_hprev_rud"));
    EXPECT_EQ(widget<QLineEdit>("edt_hprev_rud")->text(), ""); // its entering action did not run
}

TEST_F(PageLayoutTest, ModuleNamesItsMissingFields)
{
    openPage(14);
    expectMissing("btn_salva_mod", "Sigla modulo", widget("edt_sigla_mod"));
    type("edt_sigla_mod", "A");
    expectMissing("btn_salva_mod", "Materia", widget("SpeedButton15"));
    pick("SpeedButton15", "SMDBGrid10", dm->t_mat, idMat);
    pick("SpeedButton17", "dbg_cor_mod", dm->t_cor, idCor);
    type("edt_qud", "1");
    type("edt_hprev_mod", "10");
    widget<MaskedDateEdit>("mke_dal_mod")->setText("01/09/2026");
    expectMissing("btn_salva_mod", "Al", widget<MaskedDateEdit>("mke_al_mod")->lineEdit());
}

TEST_F(PageLayoutTest, AfterASaveTheFocusIsOnTheFirstField)
{
    openPage(1);
    type("edt_descr_cat", "Informatica");
    widget("btn_salva_cat")->setFocus();
    dialogs.answer("S");
    press("btn_salva_cat");
    EXPECT_EQ(frm_tabelle->focusWidget(), widget("edt_descr_cat"));

    openPage(14);
    type("edt_sigla_mod", "A");
    pick("SpeedButton15", "SMDBGrid10", dm->t_mat, idMat);
    pick("SpeedButton17", "dbg_cor_mod", dm->t_cor, idCor);
    type("edt_qud", "1");
    type("edt_hprev_mod", "10");
    widget<MaskedDateEdit>("mke_dal_mod")->setText("01/09/2026");
    widget<MaskedDateEdit>("mke_al_mod")->setText("30/09/2026");
    dialogs.answer("S");
    press("btn_salva_mod");
    ASSERT_EQ(select("select count(*) from f16moduli").value(0, 0).toInt(), 2);
    EXPECT_EQ(frm_tabelle->focusWidget(), widget("edt_sigla_mod"));
}

// "Salva" stays where it is whatever sheet or panel comes and goes.
TEST_F(PageLayoutTest, SheetsAndPanelsOpenWithoutMovingTheButtons)
{
    openPage(13);
    const int salva = heightOf("btn_salva_rud", "p_rud");
    auto expectStill = [&](const char *step) { EXPECT_EQ(heightOf("btn_salva_rud", "p_rud"), salva) << step; };
    widget<QToolButton>("SpeedButton26")->click();
    ASSERT_TRUE(widget("pgc_uni_rud")->isVisible());
    EXPECT_GT(widget("pgc_uni_rud")->height(), 3 * widget("btn_salva_rud")->height());
    expectStill("units sheet");
    ASSERT_TRUE(dm->t_uni.locate("id", idUni));
    widget<DatasetGrid>("SMDBGrid7")->clickRow(dm->t_uni.currentRow()); // teachers sheet, totals, list filter
    ASSERT_TRUE(widget("pgc_doc_rud")->isVisible());
    expectStill("teachers sheet");
    ASSERT_TRUE(dm->t_doc.locate("id", idDoc));
    widget<DatasetGrid>("dbg_doc_rud")->clickRow(dm->t_doc.currentRow());
    expectStill("teacher picked");
    widget<QToolButton>("SpeedButton14")->click();
    expectStill("objectives sheet");
    widget<DatasetGrid>("SMDBGrid23")->clickRow(0);
    press("btn_ad_obi");
    expectStill("objective editing");
    press("btn_vedi_tutte_rud");
    expectStill("list unfiltered");

    openPage(14);
    const int salvaModuli = heightOf("btn_salva_mod", "p_moduli");
    for (const char *button : {"SpeedButton17", "SpeedButton15"}) {
        widget<QToolButton>(button)->click();
        EXPECT_EQ(heightOf("btn_salva_mod", "p_moduli"), salvaModuli) << button;
    }
    type("edt_sigla_mod", "mio");
    widget<DatasetGrid>("SMDBGrid10")->clickRow(0); // the code offer shown
    widget<DatasetGrid>("dbg_cor_mod")->clickRow(0); // the course's totals shown
    ASSERT_TRUE(widget("pnl_sigla_materia")->isVisible());
    ASSERT_TRUE(widget("pnl_ore_mod")->isVisible());
    EXPECT_EQ(heightOf("btn_salva_mod", "p_moduli"), salvaModuli);

    // A pick sheet and the list's filter label of the calendars and limits.
    struttura(QStringLiteral("LAB"));
    const struct {
        int index;
        const char *page, *button, *pickButton, *pickGrid, *filterLabel;
    } others[] = {
        {15, "p_limiti_mat", "btn_salva_lim", "SpeedButton21", "SMDBGrid13", "lbl_filtri_lima"},
        {17, "p_occ", "btn_salva_occ", "SpeedButton29", "dbg_str_occ", "lbl_filtri_occ"},
        {18, "p_stato_doc", "btn_salva_sta", "SpeedButton31", "dbg_doc_sta", "lbl_filtri_sta"},
    };
    for (const auto &o : others) {
        openPage(o.index);
        const int before = heightOf(o.button, o.page);
        widget<QToolButton>(o.pickButton)->click();
        EXPECT_EQ(heightOf(o.button, o.page), before) << o.page;
        widget<DatasetGrid>(o.pickGrid)->clickRow(0);
        ASSERT_TRUE(widget(o.filterLabel)->isVisible()) << o.page;
        EXPECT_EQ(heightOf(o.button, o.page), before) << o.page;
    }
}

} // namespace
