// The teaching slots on the courses page: shown as the margin counts them
// (the default named as such), stored only once they are changed, and a
// ticked slot without a time refused.

#include "CorsiPage.h"
#include "DatasetGrid.h"
#include "MaskedDateEdit.h"
#include "TablesFixture.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

class CorsiTeachingSlotsTest : public TablesFixture {
protected:
    void SetUp() override
    {
        dm->filtro_corsi = "N";
        dm->imposta_sql_comuni();
        openPage(12);
    }
    QCheckBox *box(int slot) const { return widget<QCheckBox>(QString("ckb_lez%1").arg(slot)); }
    // The numbers of the ticked boxes.
    QList<int> ticked() const
    {
        QList<int> numbers;
        for (int n = 1; n <= 12; ++n)
            if (box(n)->isChecked())
                numbers << n;
        return numbers;
    }
    void save()
    {
        dialogs.answer("S");
        press("btn_salva_cor");
    }
    void newCourse(const QString &sigla)
    {
        press("btn_pul_cor");
        type("edt_siglacso_cor", sigla);
        type("edt_decso_cor", "Corso " + sigla);
        type("edt_decso2_cor", "breve");
        type("edt_hprev_cor", "100");
        widget<MaskedDateEdit>("mke_dal_cor")->setText("01/09/2025");
        widget<MaskedDateEdit>("mke_al_cor")->setText("30/06/2026");
    }
    void load(const QString &sigla)
    {
        ASSERT_TRUE(dm->t_cor.locate("Sigla_Corso", sigla, true));
        widget<DatasetGrid>("dbg_ann")->clickRow(dm->t_cor.currentRow());
    }
    QVariant stored(const QString &sigla)
    {
        return select("select ore_lezione from f12corsi where sigla_cso=?", {sigla}).value(0, "ore_lezione");
    }
    QString source() const { return label("lbl_ore_lez"); }
};

TEST_F(CorsiTeachingSlotsTest, ShowsTheDefaultAndStoresOnlyWhatWasChanged)
{
    // A new course: the first eight slots, named as the default; saved
    // untouched, it keeps no setting of its own.
    newCourse("A");
    EXPECT_EQ(ticked(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(source(), "Predefinite: prime otto ore");
    EXPECT_FALSE(box(1)->toolTip().isEmpty());
    save();
    ASSERT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_FALSE(stored("A").isValid());

    // Lessons saved in slots 2 and 3 (a tutor alone in slot 9 is none):
    // those are the course's slots until it has its own.
    const qint64 id = select("select id from f12corsi where sigla_cso='A'").value(0, "id").toLongLong();
    dm->query.run("INSERT INTO f20orario (data, id_cor, h2_id_rud, h3_id_rud, h9_id_tut) VALUES (?, ?, 1, 1, 4)",
                  {QDate(2025, 9, 2), id});
    dm->query.close();
    load("A");
    EXPECT_EQ(ticked(), (QList<int>{2, 3}));
    EXPECT_EQ(source(), "Predefinite: ore usate nei giorni salvati");
    type("edt_note_cor", "serale");
    save();
    EXPECT_EQ(select("select note from f12corsi where id=?", {id}).value(0, "note").toString(), "serale");
    EXPECT_FALSE(stored("A").isValid());

    // A box changed: an edit not yet saved, then the course's own setting.
    load("A");
    box(4)->click();
    EXPECT_TRUE(frm_tabelle->page<CorsiPage>()->hasUnsavedEdits());
    EXPECT_EQ(source(), "Scelte per il corso: si registrano con «Salva»");
    save();
    EXPECT_EQ(stored("A").toString(), "NSSSNNNNNNNN");
    load("A");
    EXPECT_EQ(ticked(), (QList<int>{2, 3, 4}));
    EXPECT_EQ(source(), "Impostate per il corso");
    // Once its own, every save writes the boxes, even back to the old default.
    box(4)->click();
    save();
    EXPECT_EQ(stored("A").toString(), "NSSNNNNNNNNN");

    // A new course changed before its first save stores its setting at once.
    newCourse("B");
    box(9)->click();
    box(1)->click();
    save();
    EXPECT_EQ(stored("B").toString(), "NSSSSSSSSNNN");
    EXPECT_EQ(select("select attivo from f12corsi where sigla_cso='B'").value(0, "attivo").toString(), "S");
}

TEST_F(CorsiTeachingSlotsTest, ATickedSlotWithoutATimeOrNoneAtAllIsRefused)
{
    newCourse("A");
    type("edt_orac10", "");
    box(10)->click();
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
              QStringList{"La 10ª ora è segnata come ora di lezione ma non ha un orario: indicarne l'orario o "
                          "togliere il segno."});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    EXPECT_EQ(widget<QTabWidget>("pgc_tab_cor")->currentWidget(), widget("p_ore_cor"));
    EXPECT_EQ(select("select count(*) AS n from f12corsi").value(0, "n").toInt(), 0);
    EXPECT_TRUE(box(10)->isChecked()); // kept as ticked

    // Untouched boxes are no setting: the missing time gets the page's own notice.
    dialogs.clear();
    box(10)->click();
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Tutte le ore del corso devono essere indicate!"});

    dialogs.clear();
    type("edt_orac10", "17:00/18:00");
    for (int n = 1; n <= 8; ++n)
        box(n)->click();
    save();
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Segnare almeno un'ora di lezione del corso!"});
    EXPECT_EQ(select("select count(*) AS n from f12corsi").value(0, "n").toInt(), 0);
}

} // namespace
