// The small lookup pages (objectives, holidays, notes, agencies): each
// page's own rules. The record pattern itself is tested on categories.

#include "AgenziePage.h"
#include "DatasetGrid.h"
#include "FestePage.h"
#include "NotePage.h"
#include "ObiettiviPage.h"
#include "ProgramPaths.h"
#include "TablesFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

// Describes one lookup page. index is passed to openPage, and shortName is the suffix of the
// page's widget names: with "fes", the names are btn_salva_fes, btn_del_fes, dbg_fes and
// lbl_sm_fes.
struct PageInfo {
    int index;
    // Held as function pointers to capture-less lambdas, so dm is read when the function is called
    // during a test, not while the static PageInfo values are built.
    Dataset *(*dataset)();
    QString (*listQuery)();
    QString (*clearButton)();
    const char *shortName;
};

const PageInfo kObiettivi{2, [] { return &dm->t_obi; }, ObiettiviPage::listQuery, ObiettiviPage::clearButton,
                          "obi"};
const PageInfo kFeste{4, [] { return &dm->t_fes; }, FestePage::listQuery, FestePage::clearButton, "fes"};
const PageInfo kNote{5, [] { return &dm->t_note; }, NotePage::listQuery, NotePage::clearButton, "note"};
const PageInfo kAgenzie{6, [] { return &dm->t_age; }, AgenziePage::listQuery, AgenziePage::clearButton, "age"};

class LookupPagesTest : public TablesFixture {
protected:
    // The page is recorded after openPage so that name(), save(), clickRow() and mode() act on the
    // page just opened. Until open is called, m_page is kObiettivi.
    void open(const PageInfo &p)
    {
        openPage(p.index);
        m_page = p;
    }
    // For example, name("btn_salva_") on the holidays page gives "btn_salva_fes".
    QString name(const char *prefix) const { return QString::fromLatin1(prefix) + m_page.shortName; }
    void save(bool answer = true)
    {
        // The "S" answer is queued before the press because the confirmation question is asked
        // during it. With answer false, no answer is queued.
        if (answer)
            dialogs.answer("S");
        press(name("btn_salva_"));
    }
    void clickRow(int row) { widget<DatasetGrid>(name("dbg_"))->clickRow(row); }
    QString mode() const { return label(name("lbl_sm_")); }
    int count(const QString &table) { return select("select count(*) AS n from " + table).value(0, "n").toInt(); }
    // The id is read before the shared dm->query is closed, since later statements in the test run
    // on the same query.
    QVariant insert(const QString &sql, const QVariantList &params = {})
    {
        dm->query.run(sql + " RETURNING id", params);
        const QVariant id = dm->query.field("id");
        dm->query.close();
        return id;
    }
    QComboBox *combo(const QString &n) const { return widget<QComboBox>(n); }

    PageInfo m_page = kObiettivi;
};

// --- delete: nothing loaded, in-use checks, deletable records ---

struct DeleteCase {
    const char *name;
    const PageInfo *page;
    const char *record;     // INSERT of the record (RETURNING id is added)
    const char *dependent;  // INSERT of a row that refers to it (? = its id), or nullptr
    QString notice;         // empty: the record is deleted
};

TEST_F(LookupPagesTest, Delete)
{
    // The last case refers to the agency only by name, through ente_lab. Unlike the id references
    // in the earlier agency cases, that link is expected not to block the delete.
    const DeleteCase cases[] = {
        {"objective in a distribution", &kObiettivi, "INSERT INTO f15obiettivi (descr_ob) VALUES ('Saper fare')",
         "INSERT INTO f13rip_ud (id_obi, hprev) VALUES (?, 10)",
         "Obiettivo non eliminabile in quanto già associato a qualche Ripartizione!"},
        {"free objective", &kObiettivi, "INSERT INTO f15obiettivi (descr_ob) VALUES ('Saper fare')", nullptr, {}},
        {"holiday", &kFeste, "INSERT INTO f10festivi (ggfest, mmfest, descr_fest) VALUES ('01','05','Lavoro')",
         nullptr, {}},
        {"note", &kNote, "INSERT INTO f19note (nota) VALUES ('Uscita didattica')", nullptr, {}},
        {"agency of a tutor", &kAgenzie, "INSERT INTO f06agenzie (denom, sigla, local) VALUES ('Alfa','A','Roma')",
         "INSERT INTO f14tutor (cogn_tut, id_ag) VALUES ('Rossi', ?)",
         "Agenzia non eliminabile in quanto già associata a qualche tutor!"},
        {"commissioning agency", &kAgenzie,
         "INSERT INTO f06agenzie (denom, sigla, local) VALUES ('Alfa','A','Roma')",
         "INSERT INTO f12corsi (sigla_cso, id_ag_ass) VALUES ('C1', ?)",
         "Agenzia non eliminabile in quanto già associata a qualche annualità!"},
        {"executing agency", &kAgenzie, "INSERT INTO f06agenzie (denom, sigla, local) VALUES ('Alfa','A','Roma')",
         "INSERT INTO f12corsi (sigla_cso, id_ag_esec) VALUES ('C1', ?)",
         "Agenzia non eliminabile in quanto già associata a qualche annualità!"},
        {"agency named by a room only", &kAgenzie,
         "INSERT INTO f06agenzie (denom, sigla, local) VALUES ('Alfa','A','Roma')",
         "INSERT INTO f02strutture (sigla_lab, ente_lab) VALUES ('LAB', 'Alfa')", {}},
    };
    for (const DeleteCase &c : cases) {
        SCOPED_TRACE(c.name);
        dm->fine_blocco("1"); // a refused delete keeps the record loaded
        // Every case starts from empty tables, so row 0 of the list is the record just inserted.
        // The f12corsi row with id 0 is kept.
        for (const char *t : {"f15obiettivi", "f13rip_ud", "f10festivi", "f19note", "f06agenzie", "f14tutor",
                              "f12corsi WHERE id<>0", "f02strutture"})
            dm->query.run(QStringLiteral("DELETE FROM ") + t);
        const QVariant id = insert(c.record);
        if (c.dependent) {
            const QString dependent = c.dependent;
            // Parameters are passed only when the statement has a '?'. The room case has none,
            // because it names the agency by text.
            dm->query.run(dependent, dependent.contains('?') ? QVariantList{id} : QVariantList{});
        }
        open(*c.page);
        // The table to count is chosen by comparing the dataset pointer with dm's datasets. Any
        // other dataset means the agencies table.
        const QString table = c.page->dataset() == &dm->t_obi    ? "f15obiettivi"
                              : c.page->dataset() == &dm->t_fes  ? "f10festivi"
                              : c.page->dataset() == &dm->t_note ? "f19note"
                                                                  : "f06agenzie";
        clickRow(0);
        ASSERT_EQ(mode(), "...modifica");
        // Dialogs from earlier cases are cleared, then "S" is queued for a possible confirmation.
        // A refused delete must show only its notice and must not consume this answer as a
        // question.
        dialogs.clear();
        dialogs.answer("S");
        press(name("btn_del_"));
        if (c.notice.isEmpty()) {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi ELIMINAZIONE?"});
            EXPECT_EQ(count(table), 0);
            EXPECT_EQ(c.page->dataset()->recordCount(), 0);
            // After a successful delete, both the table and the dataset are empty and the form
            // returns to insert mode.
            EXPECT_EQ(mode(), "...inserimento");
        } else {
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{c.notice});
            EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
            // The notice comes before any question, and the record stays in the table.
            EXPECT_EQ(count(table), 1);
        }
    }
}

TEST_F(LookupPagesTest, DeleteWithNothingLoaded)
{
    const QPair<const PageInfo *, QString> cases[] = {
        {&kObiettivi, "Selezionare prima l'obiettivo da eliminare!"},
        {&kFeste, "Selezionare prima la festività da eliminare!"},
        {&kNote, "Selezionare prima la nota da eliminare!"},
        {&kAgenzie, "Selezionare prima l'agenzia da eliminare!"},
    };
    for (const auto &[page, notice] : cases) {
        // The page is freshly opened with no row clicked, so the delete button has no record to
        // act on.
        open(*page);
        dialogs.clear();
        press(name("btn_del_"));
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{notice});
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
    }
}

// --- saving: mandatory fields and the first letter ---

struct SaveCase {
    const char *name;
    const PageInfo *page;
    QList<QPair<QString, QString>> typed;
    const char *column; // read back from the list: nullptr when refused
    QString stored;     // or the field the refusal names
};

TEST_F(LookupPagesTest, SaveMandatoryAndCapitalised)
{
    const SaveCase cases[] = {
        {"objective", &kObiettivi, {{"edt_descr_ob", "saper usare il tornio"}}, "Obiettivo",
         "Saper usare il tornio"},
        {"objective missing", &kObiettivi, {{"edt_descr_ob", ""}}, nullptr, "Obiettivo"},
        {"note", &kNote, {{"edt_nota", "portare il camice"}}, "nota", "Portare il camice"},
        {"note missing", &kNote, {{"edt_nota", ""}}, nullptr, "Nota"},
        {"holiday not capitalised", &kFeste, {{"edt_descr_fest", "natale"}}, "Descrizione", "natale"},
        {"holiday without description", &kFeste, {{"edt_descr_fest", ""}}, nullptr, "Descrizione"},
        {"agency", &kAgenzie, {{"edt_06denom", "ente alfa"}, {"edt_06sigla", "alfa"}, {"edt_06local", "roma"}},
         "Denominazione", "Ente alfa"},
        {"agency without code", &kAgenzie, {{"edt_06denom", "ente alfa"}, {"edt_06local", "roma"}}, nullptr, "Sigla"},
        {"agency without place", &kAgenzie, {{"edt_06denom", "ente alfa"}, {"edt_06sigla", "alfa"}}, nullptr, "Località"},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *t : {"f15obiettivi", "f10festivi", "f19note", "f06agenzie"})
            dm->query.run(QStringLiteral("DELETE FROM ") + t);
        open(*c.page);
        // A holiday also needs a day and a month. These are set for every holiday case, so a
        // refusal can only come from the missing description.
        if (c.page == &kFeste) {
            combo("cmb_ggfest")->setCurrentText("25");
            combo("cmb_mmfest")->setCurrentText("12");
        }
        for (const auto &[field, text] : c.typed)
            type(field, text);
        dialogs.clear();
        save();
        if (!c.column) {
            // The refusal names the first missing field after "\r". For example, the agency
            // without a code is refused with "Dati obbligatori mancanti!\rManca: Sigla", even
            // though the address fields are also empty.
            EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Dati obbligatori mancanti!\rManca: " + c.stored});
            EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
            EXPECT_EQ(c.page->dataset()->recordCount(), 0);
            continue;
        }
        EXPECT_EQ(dialogs.textsOf(DialogKind::Question), QStringList{"Confermi Operazione?"});
        ASSERT_EQ(c.page->dataset()->recordCount(), 1);
        // The stored text shows that the first letter is capitalised for objectives, notes and
        // agencies ("saper usare il tornio" becomes "Saper usare il tornio"), while a holiday
        // keeps "natale" as typed.
        EXPECT_EQ(c.page->dataset()->text(c.column), c.stored);
        EXPECT_EQ(mode(), "...inserimento");
    }
}

// --- holidays ---

TEST_F(LookupPagesTest, HolidayDayAndMonthUniqueThenRefusedAsADate)
{
    open(kFeste);
    // The day list is not editable and holds 31 entries starting at "01", and the month list holds
    // 12 entries ending at "12", so only two-digit values can be chosen.
    EXPECT_FALSE(combo("cmb_ggfest")->isEditable());
    EXPECT_EQ(combo("cmb_ggfest")->count(), 31);
    EXPECT_EQ(combo("cmb_ggfest")->itemText(0), "01");
    EXPECT_EQ(combo("cmb_mmfest")->count(), 12);
    EXPECT_EQ(combo("cmb_mmfest")->itemText(11), "12");

    // Each add clears the dialogs and saves with a "S" answer queued, so each check sees only the
    // dialogs of that one save.
    auto add = [&](const char *day, const char *month, const char *text) {
        combo("cmb_ggfest")->setCurrentText(day);
        combo("cmb_mmfest")->setCurrentText(month);
        type("edt_descr_fest", text);
        dialogs.clear();
        save();
    };
    add("25", "12", "Natale");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(combo("cmb_ggfest")->currentIndex(), -1); // "Pulisci" empties the lists
    EXPECT_EQ(combo("cmb_mmfest")->currentIndex(), -1);

    // The same day and month are refused even with a different description.
    add("25", "12", "Altro Natale");
    EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{"Giorno e Mese festività già esistente!"});
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty()); // checked before the question
    EXPECT_EQ(count("f10festivi"), 1);

    // The day must exist in the month, in some year: 29/02 does.
    const struct {
        const char *day, *month, *notice;
    } days[] = {
        {"31", "02", "Il 31/02 non è una data valida: febbraio ha al massimo 29 giorni!"},
        {"30", "02", "Il 30/02 non è una data valida: febbraio ha al massimo 29 giorni!"},
        {"31", "04", "Il 31/04 non è una data valida: aprile ha 30 giorni!"},
        {"31", "11", "Il 31/11 non è una data valida: novembre ha 30 giorni!"},
    };
    // A day that cannot exist in its month is refused before any question, and the chosen day
    // stays in the list so it can be corrected.
    for (const auto &d : days) {
        add(d.day, d.month, "Giorno inesistente");
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice), QStringList{d.notice});
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Question).isEmpty());
        EXPECT_EQ(combo("cmb_ggfest")->currentText(), d.day); // kept for a correction
    }
    EXPECT_EQ(count("f10festivi"), 1);
    // The 29th of February is accepted because it exists in leap years. After these saves the
    // table holds Natale, Bisestile and San Silvestro: three rows.
    add("29", "02", "Bisestile");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    add("31", "12", "San Silvestro");
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(count("f10festivi"), 3);

    // the loaded record may be saved unchanged; its day and month show in the lists
    ASSERT_TRUE(dm->t_fes.locate("Descrizione", "Natale"));
    clickRow(dm->t_fes.currentRow());
    EXPECT_EQ(combo("cmb_ggfest")->currentText(), "25");
    EXPECT_EQ(combo("cmb_mmfest")->currentText(), "12");
    dialogs.clear();
    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    EXPECT_EQ(count("f10festivi"), 3);

    // controlla_data in Festivi mode matches the day and month in any year. Both 25/12/2030 and
    // 25/12/2031 raise the notice, and the date is reset to the empty mask "  /  /    ".
    for (const char *date : {"25/12/2030", "25/12/2031"}) {
        QString data = date, risultato;
        dialogs.clear();
        dm->controlla_data(data, Tdm::Festivi, risultato);
        EXPECT_EQ(dialogs.textsOf(DialogKind::Notice),
                  QStringList{QStringLiteral("La data ") + date + " è stata impostata come festività!"});
        EXPECT_EQ(data, "  /  /    ");
    }
    // A day that is not a holiday shows no dialog at all, and the date is returned in risultato.
    QString data = "24/12/2030", risultato;
    dialogs.clear();
    dm->controlla_data(data, Tdm::Festivi, risultato);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(risultato, "24/12/2030");
}

// --- notes ---

TEST_F(LookupPagesTest, NotesPageOpensOnAnEmptyNewNote)
{
    insert("INSERT INTO f19note (nota) VALUES ('Portare il camice')");
    open(kNote);
    clickRow(0);
    ASSERT_EQ(mode(), "...modifica");
    ASSERT_EQ(widget<QLineEdit>("edt_nota")->text(), "Portare il camice");
    // Loading the note with the click sets the flag checked by bloccato(1). Opening the page again
    // must clear it.
    ASSERT_TRUE(dm->bloccato(1));

    open(kNote); // as the menu entry "Note" does
    EXPECT_EQ(widget<QLineEdit>("edt_nota")->text(), "");
    EXPECT_EQ(mode(), "...inserimento");
    EXPECT_EQ(label("lbl_id_note"), "");
    EXPECT_FALSE(dm->bloccato(1));
}

// --- agencies ---

const char *const kAgencyTextFields[] = {"edt_06denom", "edt_06sigla", "edt_06indir",    "edt_06local",
                                         "edt_06cofisc", "edt_06tel",  "edt_06fax",      "edt_06sito",
                                         "edt_06email", "edt_06pec",   "edt_06referente", "edt_06pr"};

// Hostile text at the full length of a field.
QString hostile(int length, int variant)
{
    static const QString pieces[] = {"O'Brien'); DROP TABLE f06agenzie; --", "\"à\\'", "' OR '1'='1"};
    QString s;
    // The pieces are cycled from index (variant + current length) % 3 and then cut to exactly
    // length. For example, with length 5 and variant 1, the 4-character piece 1 is followed by
    // piece 2, and only the first character of piece 2 is kept.
    while (s.size() < length)
        s += pieces[(variant + s.size()) % 3];
    return s.left(length);
}

TEST_F(LookupPagesTest, AgencyHostileTextRoundTrips)
{
    open(kAgenzie);
    QMap<QString, QString> typed;
    int variant = 0;
    for (const char *f : kAgencyTextFields) {
        // Each field is filled to its own maxLength, and variant goes up by one per field, so
        // neighbouring fields start on different pieces.
        const QString text = hostile(widget<QLineEdit>(f)->maxLength(), variant++);
        type(f, text);
        typed[f] = text;
    }
    // The VAT number and postcode fields take digits only, so they get plain digits at their full
    // lengths of 11 and 5.
    type("edt_06piva", "01234567890");
    type("edt_06cap", "00100");
    typed["edt_06piva"] = "01234567890";
    typed["edt_06cap"] = "00100";

    // the logo file's name is hostile too
    QTemporaryDir source;
    const QString logoName = "l'logo'); --.bmp";
    QFile logo(source.filePath(logoName));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("BM");
    logo.close();
    // The picker copies the chosen file into the Loghi folder, and the field shows the copy's
    // path, with the quotes kept in the name.
    dialogs.answer(source.filePath(logoName));
    press("SpeedButton23");
    typed["edt_logo_age"] = quadrivoPath("Loghi/") + logoName;
    EXPECT_EQ(widget<QLineEdit>("edt_logo_age")->text(), typed["edt_logo_age"]);

    save();
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
    ASSERT_EQ(dm->t_age.recordCount(), 1);
    EXPECT_EQ(widget<DatasetGrid>("dbg_age")->columnWidth(0), 200);
    EXPECT_EQ(widget<DatasetGrid>("dbg_age")->columnWidth(2), 150);
    const fb::Rows row = select("select * from f06agenzie");
    // The column name is the widget name without its 6-character prefix: edt_06denom becomes
    // denom. The logo field needs its own entry because "edt_logo_age".mid(6) would give "o_age".
    const QMap<QString, QString> columnOf = {{"edt_logo_age", "path_logo"}};
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        EXPECT_EQ(row.value(0, columnOf.value(it.key(), it.key().mid(6))).toString(), it.value())
            << it.key().toStdString();

    clickRow(0);
    ASSERT_EQ(mode(), "...modifica");
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        EXPECT_EQ(widget<QLineEdit>(it.key())->text(), it.value()) << it.key().toStdString();

    // saved again unchanged, nothing moves
    save();
    const fb::Rows again = select("select * from f06agenzie");
    for (int c = 0; c < row.columnCount(); ++c)
        EXPECT_EQ(again.value(0, c), row.value(0, c)) << row.columns().at(c).toStdString();
}

struct LogoCase {
    const char *name;
    // This field also gives the file's name inside the source folder, which may contain
    // back-slashes.
    const char *chosenName;  // a file of this name is made in a source folder; nullptr: cancelled
    bool alreadyInFolder;    // the logo folder holds a file of the same name
    const char *storedName;  // what edt_logo_age ends with; nullptr: field unchanged
};

TEST_F(LookupPagesTest, LogoPicker)
{
    const LogoCase cases[] = {
        {"new logo", "nuovo.jpg", false, "nuovo.jpg"},
        {"existing logo kept", "vecchio.bmp", true, "vecchio.bmp"},
        {"name with back-slashes", "..\\..\\fuori.ico", false, "fuori.ico"},
        {"cancelled", nullptr, false, nullptr},
    };
    open(kAgenzie);
    const QString folder = quadrivoPath("Loghi/");
    for (const LogoCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The field is set to "prima" first, so the cancelled case can show that the field is left
        // as it was.
        type("edt_logo_age", "prima");
        dialogs.clear();
        QTemporaryDir source;
        if (c.chosenName) {
            QFile f(source.filePath(c.chosenName));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("nuovo");
            f.close();
            // When the logo folder already holds a file of the same name, the copy must not
            // replace it. The file still reads "vecchio" afterwards.
            if (c.alreadyInFolder) {
                QDir().mkpath(folder);
                QFile old(folder + c.storedName);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("vecchio");
                old.close();
            }
            dialogs.answer(source.filePath(c.chosenName));
        } else {
            dialogs.answerCancel();
        }
        press("SpeedButton23");
        // Each press opens exactly one file dialog and shows no notice, including when the dialog
        // is cancelled.
        EXPECT_EQ(dialogs.textsOf(DialogKind::OpenFile).size(), 1);
        EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).isEmpty());
        if (!c.storedName) {
            EXPECT_EQ(widget<QLineEdit>("edt_logo_age")->text(), "prima");
            continue;
        }
        // For the back-slashed name, only "fuori.ico" is kept, and the copy lands inside the logo
        // folder.
        EXPECT_EQ(widget<QLineEdit>("edt_logo_age")->text(), folder + c.storedName);
        QFile copy(folder + c.storedName);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.alreadyInFolder ? QByteArray("vecchio") : QByteArray("nuovo"));
    }
    // nothing escaped the logo folder
    EXPECT_EQ(QDir(quadrivoPath("")).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{"Orario.FDB"});
    EXPECT_EQ(count("f06agenzie"), 0); // nothing is stored until "Salva"
}

TEST_F(LookupPagesTest, LogoThatCannotBeCopiedLeavesTheField)
{
    open(kAgenzie);
    type("edt_logo_age", "prima");
    // The chosen file does not exist, so the copy fails. The notice is shown, the field keeps
    // "prima", and no file is created in the logo folder.
    dialogs.answer(root.filePath("non-esiste.bmp"));
    press("SpeedButton23");
    ASSERT_EQ(dialogs.textsOf(DialogKind::Notice).size(), 1);
    EXPECT_TRUE(dialogs.textsOf(DialogKind::Notice).at(0).startsWith("Impossibile copiare il logo in "));
    EXPECT_EQ(widget<QLineEdit>("edt_logo_age")->text(), "prima");
    EXPECT_FALSE(QFile::exists(quadrivoPath("Loghi/non-esiste.bmp")));
}

TEST_F(LookupPagesTest, AgencyDigitsAndReadOnlyLogo)
{
    open(kAgenzie);
    // The logo field is read-only, so only the picker fills it. The VAT number and postcode
    // validators reject a letter and accept digits.
    EXPECT_TRUE(widget<QLineEdit>("edt_logo_age")->isReadOnly());
    for (const char *f : {"edt_06piva", "edt_06cap"}) {
        const QValidator *v = widget<QLineEdit>(f)->validator();
        ASSERT_NE(v, nullptr) << f;
        QString bad = "12a", good = "123";
        int pos = 0;
        EXPECT_EQ(v->validate(bad, pos), QValidator::Invalid) << f;
        EXPECT_EQ(v->validate(good, pos), QValidator::Acceptable) << f;
    }
    EXPECT_EQ(widget<QLineEdit>("edt_06piva")->maxLength(), 11);
    EXPECT_EQ(widget<QLineEdit>("edt_06cap")->maxLength(), 5);
}

} // namespace
