// The subject limits: picking the course and the subject narrows the list,
// at least one slot, one row per course, subject and day in any case, the
// twelve slot flags written and loaded.

#include "DatasetGrid.h"
#include "SlotFlags.h"
#include "TablesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

namespace {

// SetUp adds one course and one subject, then opens page 15. Further rows are added per test
// through run.
class LimitiMateriePageTest : public TablesFixture {
protected:
    void SetUp() override
    {
        run("INSERT INTO f12corsi (sigla_cso, attivo, descr2) VALUES ('OSS-1', 'S', 'Operatori')");
        run("INSERT INTO f04materie (descr_mat, sigla_mat) VALUES ('Igiene e sicurezza', 'IGS')");
        openPage(15);
    }
    void run(const QString &sql)
    {
        dm->query.run(sql);
        dm->query.close();
    }
    // Row 0 is picked from the course list, then row 0 from the subject list.
    void pickBoth()
    {
        widget<QToolButton>("SpeedButton21")->click();
        widget<DatasetGrid>("SMDBGrid13")->clickRow(0);
        widget<QToolButton>("SpeedButton19")->click();
        widget<DatasetGrid>("SMDBGrid12")->clickRow(0);
    }
    void setDay(const QString &day) { widget<QComboBox>("cmb_giorno")->setCurrentText(day); }
    // Slots are numbered 1 to 12, giving boxes ckb_h1 to ckb_h12.
    QCheckBox *slot(int n) const { return widget<QCheckBox>(QString("ckb_h%1").arg(n)); }
    void save()
    {
        dialogs.answer("S");
        press("btn_salva_lim");
    }
    // giorno and the twelve flags ("N" or ".") of each row, by id.
    QStringList rows()
    {
        // Each row becomes "giorno|flags|maxhg". For example, a Friday with only slot 10 set and
        // no maximum gives "venerdì|.........N..|".
        const fb::Rows r = select("select * from f18limiti_mat ORDER BY id");
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString flags = slotFlags(r, i);
            out << r.value(i, "giorno").toString() + "|" + flags + "|" + r.value(i, "maxhg").toString();
        }
        return out;
    }
};

TEST_F(LimitiMateriePageTest, SlotTimesPickedFieldsAndTheNarrowedList)
{
    EXPECT_EQ(label("lbl_h1_lim"), "08:00/09:00");
    EXPECT_EQ(label("lbl_h12_lim"), "19:00/20:00");
    run("INSERT INTO f04materie (descr_mat, sigla_mat) VALUES ('Anatomia', 'ANA')");
    run("INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, h1) VALUES (1, 2, 'lunedì', 'N')");
    // The list is closed and reopened so it shows the row inserted directly into the table.
    dm->t_lim.close();
    dm->t_lim.open();
    ASSERT_EQ(dm->t_lim.recordCount(), 1);
    pickBoth(); // the list is ordered by name: row 0 is Anatomia
    EXPECT_EQ(widget<QLineEdit>("edt_corso_lim")->text(), "OSS-1");
    EXPECT_EQ(widget<QLineEdit>("edt_materia_lim")->text(), "Anatomia");
    EXPECT_EQ(dm->t_lim.recordCount(), 1);
    EXPECT_TRUE(widget("lbl_filtri_lima")->isVisibleTo(widget("p_limiti_mat")));
    widget<QToolButton>("SpeedButton19")->click();
    // Row 1 is Igiene e sicurezza, which has no limits in OSS-1, so the narrowed list is empty.
    // The filter button then brings back the whole list and hides the filter label.
    widget<DatasetGrid>("SMDBGrid12")->clickRow(1);
    EXPECT_EQ(dm->t_lim.recordCount(), 0); // no limits of that subject in that course
    press("btn_filtri_lim_mat");
    EXPECT_EQ(dm->t_lim.recordCount(), 1);
    EXPECT_FALSE(widget("lbl_filtri_lima")->isVisibleTo(widget("p_limiti_mat")));
}

TEST_F(LimitiMateriePageTest, RefusalsAndOneRowPerCourseSubjectAndDay)
{
    const struct {
        const char *name;
        bool picked;
        QString day;
        int slot; // 0: none
        QString notice;
    } cases[] = {
        {"nothing picked", false, "lunedì", 1, "Dati obbligatori mancanti!\rManca: Materia"},
        {"no day", true, "", 1, "Dati obbligatori mancanti!\rManca: Giorno"},
        {"no slot", true, "lunedì", 0, "Indicare almeno un'ora di limitazione!"},
        {"stored as Martedì", true, "martedì", 2, "Limitazione già esistente!"},
    };
    // The stored day is 'Martedì' and the case types 'martedì'; the duplicate notice expected
    // shows the comparison ignores case.
    run("INSERT INTO f18limiti_mat (id_cor, id_mat, giorno, h3) VALUES (1, 1, 'Martedì', 'N')");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared page with no dialogs. The row count staying at 1 shows
        // that no refused save wrote anything.
        dropEdits();
        press("btn_pul_lim");
        dialogs.clear();
        if (c.picked)
            pickBoth();
        setDay(c.day);
        if (c.slot)
            slot(c.slot)->setChecked(true);
        save();
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
        EXPECT_EQ(rows().size(), 1);
    }
}

TEST_F(LimitiMateriePageTest, AllTwelveSlotsThenOnlySlotTen)
{
    pickBoth();
    setDay("venerdì");
    // ckb_tutto_lim ticks all twelve slot boxes at once.
    widget<QCheckBox>("ckb_tutto_lim")->click();
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(rows(), QStringList{"venerdì|NNNNNNNNNNNN|"}); // maxhg stays null
    // After the insert, the page stays in insert mode, and the list's current row is the new
    // Friday.
    EXPECT_EQ(label("lbl_sm_lim"), "...inserimento");
    EXPECT_EQ(dm->t_lim.text("giorno"), "venerdì");

    widget<DatasetGrid>("dbg_lim")->clickRow(0);
    ASSERT_EQ(label("lbl_sm_lim"), "...modifica");
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(slot(n)->isChecked()) << n;
    // Loading a row with all twelve slots set leaves the all-slots box unticked.
    EXPECT_FALSE(widget<QCheckBox>("ckb_tutto_lim")->isChecked());
    EXPECT_EQ(widget<QComboBox>("cmb_giorno")->currentText(), "venerdì");
    // The first click ticks every slot and the second unticks them all, so only slot 10 is set
    // when saving.
    widget<QCheckBox>("ckb_tutto_lim")->click(); // ticks all …
    widget<QCheckBox>("ckb_tutto_lim")->click(); // … and unticks all
    slot(10)->setChecked(true);
    save(); // the row itself is no duplicate
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(rows(), QStringList{"venerdì|.........N..|"});

    widget<DatasetGrid>("dbg_lim")->clickRow(0);
    // The deletion is confirmed with "S", and the table ends up empty.
    dialogs.answer("S");
    press("btn_del_lim");
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
