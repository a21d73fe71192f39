/*
 * Builds the trainer page on the shared master-data page. The constructor creates the fields, lays
 * them out in two captioned columns, binds each to a column of t_doc and registers the usage
 * checks that stop a delete. The overridden hooks then run at the points the base class gives
 * them. They share one piece of state: afterLoad keeps the stored printed name, normalise compares
 * the edited name with it and sets form()->sigla_cambiata, and writeDependents reads that flag to
 * decide whether the timetable slot copies of the three roles are rewritten in the same write.
 * afterClear resets the kept name so a new record never compares against a previous one.
 */
#include "DocentiPage.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateText.h"
#include "FieldEvents.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "MarkedRowsHeader.h"
#include "MaskedDateEdit.h"
#include "SlotCopies.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "TrainerNames.h"
#include "WriteTransaction.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// Index -1 leaves no item shown, so a new record starts with the choice blank instead of silently
// taking the first item.
QComboBox *pickList(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

} // namespace

DocentiPage::DocentiPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_doc"), QStringLiteral("doc"), QStringLiteral("f07docenti"), dm->t_doc)
{
    // The three roles a trainer can have; it is mandatory (see setMandatory below), so one must be
    // picked.
    cmb_figura = pickList(QStringLiteral("cmb_figura"),
                          {QStringLiteral("Docente"), QStringLiteral("Tutor"), QStringLiteral("Co-Docente")}, this);
    edt_cogn_doc = lineEdit(QStringLiteral("edt_cogn_doc"), 25, this);
    edt_nome_doc = lineEdit(QStringLiteral("edt_nome_doc"), 25, this);
    edt_nome_sta = lineEdit(QStringLiteral("edt_nome_sta"), 50, this);
    edt_sigla_doc = lineEdit(QStringLiteral("edt_sigla_doc"), 5, this);
    edt_lnasc_doc = lineEdit(QStringLiteral("edt_lnasc_doc"), 50, this);
    mke_dnasc_doc = new MaskedDateEdit(QStringLiteral("mke_dnasc_doc"), this);
    edt_via_doc = lineEdit(QStringLiteral("edt_via_doc"), 50, this);
    edt_lres_doc = lineEdit(QStringLiteral("edt_lres_doc"), 50, this);
    edt_pr_doc = lineEdit(QStringLiteral("edt_pr_doc"), 2, this);
    edt_cap_doc = lineEdit(QStringLiteral("edt_cap_doc"), 5, this);
    // The postcode field accepts digits only, up to the five its length allows.
    installKeyFilter(edt_cap_doc, KeyFilter::Digits);
    edt_cofisc_doc = lineEdit(QStringLiteral("edt_cofisc_doc"), 16, this);
    edt_tel_doc = lineEdit(QStringLiteral("edt_tel_doc"), 20, this);
    edt_fax_doc = lineEdit(QStringLiteral("edt_fax_doc"), 20, this);
    edt_email_doc = lineEdit(QStringLiteral("edt_email_doc"), 50, this);
    edt_pec_doc = lineEdit(QStringLiteral("edt_pec_doc"), 50, this);
    edt_note_doc = lineEdit(QStringLiteral("edt_note_doc"), 100, this);
    // The contiguous-hours flag as S or N; afterClear and normalise default it to N, and the grid
    // header below is keyed on this column having S.
    cmb_ore = pickList(QStringLiteral("cmb_ore"), {QStringLiteral("S"), QStringLiteral("N")}, this);

    // A hidden label that only carries the picture handed to the grid's header; it is never shown
    // on the page itself.
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(oreContigueMarker());
    img->hide();

    whenEntered(edt_nome_sta, [this] { edt_nome_staEnter(); });
    whenEntered(edt_sigla_doc, [this] { edt_sigla_docEnter(); });
    whenLeft(mke_dnasc_doc, [this] { mke_dnasc_docExit(); });

    // Two small buttons beside the printed name change only its case; they sit in the same row as
    // the field through the nominativo layout.
    auto *SpeedButton36 = new QToolButton(this);
    SpeedButton36->setObjectName(QStringLiteral("SpeedButton36"));
    SpeedButton36->setText(QStringLiteral("A"));
    SpeedButton36->setToolTip(QStringLiteral("TUTTO MAIUSCOLO"));
    auto *SpeedButton37 = new QToolButton(this);
    SpeedButton37->setObjectName(QStringLiteral("SpeedButton37"));
    SpeedButton37->setText(QStringLiteral("a"));
    SpeedButton37->setToolTip(QStringLiteral("tutto minuscolo"));
    connect(SpeedButton36, &QToolButton::clicked, this, &DocentiPage::SpeedButton36Click);
    connect(SpeedButton37, &QToolButton::clicked, this, &DocentiPage::SpeedButton37Click);
    auto *nominativo = new QHBoxLayout;
    nominativo->addWidget(edt_nome_sta, 1);
    nominativo->addWidget(SpeedButton36);
    nominativo->addWidget(SpeedButton37);

    auto *stampa = addButton(QStringLiteral("AdvGlowButton22"), QStringLiteral("Stampa elenco formatori"));
    auto *cerca = addButton(QStringLiteral("AdvGlowButton24"), QStringLiteral("Cerca Formatore"));
    connect(stampa, &QPushButton::clicked, this, &DocentiPage::AdvGlowButton22Click);
    connect(cerca, &QPushButton::clicked, this, &DocentiPage::AdvGlowButton24Click);

    // Two columns of captioned fields.
    const QList<QPair<QString, QWidget *>> left = {
        {QStringLiteral("Figura"), cmb_figura},
        {QStringLiteral("Cognome"), edt_cogn_doc},
        {QStringLiteral("Nome"), edt_nome_doc},
        {QStringLiteral("Sigla"), edt_sigla_doc},
        {QStringLiteral("Luogo di nascita"), edt_lnasc_doc},
        {QStringLiteral("Data di nascita"), mke_dnasc_doc},
        {QStringLiteral("Codice Fiscale"), edt_cofisc_doc},
        {QStringLiteral("Assegnare ore contigue"), cmb_ore},
    };
    const QList<QPair<QString, QWidget *>> right = {
        {QStringLiteral("Indirizzo"), edt_via_doc},
        {QStringLiteral("Località di Residenza"), edt_lres_doc},
        {QStringLiteral("PR"), edt_pr_doc},
        {QStringLiteral("CAP"), edt_cap_doc},
        {QStringLiteral("Telefono"), edt_tel_doc},
        {QStringLiteral("Fax"), edt_fax_doc},
        {QStringLiteral("E-Mail"), edt_email_doc},
        {QStringLiteral("PEC"), edt_pec_doc},
    };
    // The right list is indexed with the left list's size, so both lists must keep the same number
    // of entries (eight each).
    for (int r = 0; r < left.size(); ++r) {
        fields()->addWidget(new QLabel(left[r].first, this), r, 0);
        fields()->addWidget(left[r].second, r, 1);
        fields()->addWidget(new QLabel(right[r].first, this), r, 2);
        fields()->addWidget(right[r].second, r, 3);
    }
    // The row after the eight pairs holds the printed name with its case buttons and the notes.
    const int r = int(left.size());
    fields()->addWidget(new QLabel(QStringLiteral("Nominativo su stampa"), this), r, 0);
    fields()->addLayout(nominativo, r, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Note / Preferenze"), this), r, 2);
    fields()->addWidget(edt_note_doc, r, 3);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(3, 1);

    // Built on t_doc with the hidden picture and the pair ore = S, which is the value cmb_ore
    // stores for contiguous hours.
    auto *header = new MarkedRowsHeader(dm->t_doc, img, QStringLiteral("ore"), QStringLiteral("S"), grid());
    grid()->setVerticalHeader(header);
    header->setDefaultSectionSize(22);

    bind(edt_cogn_doc, QStringLiteral("Cognome"), QStringLiteral("cogn_doc"), FieldKind::Text, true);
    bind(edt_nome_doc, QStringLiteral("Nome"), QStringLiteral("nome_doc"), FieldKind::Text, true);
    bind(cmb_figura, QStringLiteral("figura"), QStringLiteral("figura"));
    bind(edt_nome_sta, QStringLiteral("nominativo"), QStringLiteral("nominativo"));
    bind(edt_sigla_doc, QStringLiteral("sigla"), QStringLiteral("sigla"));
    bind(edt_lnasc_doc, QStringLiteral("Luogo_Nascita"), QStringLiteral("lnasc_doc"));
    bind(mke_dnasc_doc, QStringLiteral("Data_nascita"), QStringLiteral("dnasc_doc"), FieldKind::Date);
    bind(edt_via_doc, QStringLiteral("indirizzo"), QStringLiteral("via_doc"));
    bind(edt_lres_doc, QStringLiteral("Luogo_residenza"), QStringLiteral("lres_doc"));
    bind(edt_pr_doc, QStringLiteral("pr"), QStringLiteral("prov_doc"));
    bind(edt_cap_doc, QStringLiteral("cap"), QStringLiteral("cap_doc"));
    bind(edt_cofisc_doc, QStringLiteral("CF"), QStringLiteral("cofisc_doc"));
    bind(edt_tel_doc, QStringLiteral("telefono"), QStringLiteral("tel_doc"));
    bind(edt_fax_doc, QStringLiteral("fax"), QStringLiteral("fax_doc"));
    bind(edt_email_doc, QStringLiteral("email"), QStringLiteral("email_doc"));
    bind(edt_note_doc, QStringLiteral("note"), QStringLiteral("note"));
    bind(cmb_ore, QStringLiteral("ore"), QStringLiteral("ore"));
    bind(edt_pec_doc, QStringLiteral("pec"), QStringLiteral("pec_doc"));
    setWidthsKey(QStringLiteral("t_doc"));
    // Role, surname and name must be filled before a save; the printed name and code need not be,
    // since they get defaults.
    setMandatory({cmb_figura, edt_cogn_doc, edt_nome_doc});
    setNothingLoadedMessage(QStringLiteral("Selezionare prima il docente da eliminare!"));
    // With this mode the usage checks below feed usageNotice lines of the form "- caption", one
    // per table still referring to the trainer.
    setUsageMode(UsageMode::CollectAll);
    addUsageCheck(QStringLiteral("select id from f13rip_ud WHERE id_doc=?"), QString(),
                  QStringLiteral("Ripartizioni Unità Didattiche"));
    addUsageCheck(QStringLiteral("select id_doc from f08doc_mat WHERE id_doc=?"), QString(),
                  QStringLiteral("Docenti/Materie"));
    addUsageCheck(QStringLiteral("select id from f09stato_doc WHERE id_doc=?"), QString(),
                  QStringLiteral("Occupazione Docenti"));
    // Slots where the trainer teaches are covered by the distributions.
    addUsageCheck(timetable::daysNamingSql({timetable::SlotRole::Tutor, timetable::SlotRole::CoTeacher}), QString(),
                  QStringLiteral("Orario"));
}

QString DocentiPage::listQuery()
{
    // The shared text gets only its ordering here; afterSave relies on the list holding the
    // Cognome and Nome columns it reads back.
    return dm->sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome");
}

ElencoDaStampare DocentiPage::elencoFormatori()
{
    // The list print's definition: a name, a title and seven columns, each a caption, a field of
    // the listed rows and a width figure.
    ElencoDaStampare elenco;
    elenco.definition.name = QStringLiteral("Elenco Docenti");
    elenco.definition.title = QStringLiteral("ELENCO FORMATORI");
    elenco.definition.columns = {
        {QStringLiteral("Cognome"), QStringLiteral("cognome"), 3},
        {QStringLiteral("Nome"), QStringLiteral("nome"), 3},
        {QStringLiteral("Sigla"), QStringLiteral("sigla"), 1.2},
        {QStringLiteral("Note"), QStringLiteral("note"), 5},
        {QStringLiteral("Residenza"), QStringLiteral("luogo_residenza"), 3},
        {QStringLiteral("Telefono"), QStringLiteral("telefono"), 2.5},
        {QStringLiteral("E-Mail"), QStringLiteral("email"), 4},
    };
    elenco.headingItem = QStringLiteral("q_ente3");
    return elenco;
}

void DocentiPage::edt_nome_staEnter()
{
    // The same default the save gives, so entering the field changes nothing.
    if (edt_nome_sta->text().isEmpty())
        edt_nome_sta->setText(defaultNominativo(edt_cogn_doc->text(), edt_nome_doc->text()));
}

void DocentiPage::edt_sigla_docEnter()
{
    // The code is the initials of surname and name: "Rossi", "Mario" gives "RM"; with only the
    // surname typed it is just "R".
    if (edt_sigla_doc->text().isEmpty())
        edt_sigla_doc->setText(edt_cogn_doc->text().left(1) + edt_nome_doc->text().left(1));
}

void DocentiPage::mke_dnasc_docExit()
{
    // The text is passed to the check and only its state afterwards matters here; risultato is not
    // read.
    QString data = mke_dnasc_doc->text();
    QString risultato;
    dm->controlla_data(data, Tdm::Verifica, risultato);
    // A date equal to kEmptyDate after the check is emptied, so an untouched mask is stored as no
    // date.
    if (data == kEmptyDate)
        mke_dnasc_doc->clear();
}

void DocentiPage::SpeedButton36Click()
{
    edt_nome_sta->setText(edt_nome_sta->text().toUpper());
}

void DocentiPage::SpeedButton37Click()
{
    edt_nome_sta->setText(edt_nome_sta->text().toLower());
}

void DocentiPage::AdvGlowButton22Click()
{
    stampaElenco(form(), dm->t_doc, elencoFormatori());
}

void DocentiPage::AdvGlowButton24Click()
{
    form()->apriRicerca(QStringLiteral("Docente"), 104, 696);
}

void DocentiPage::afterClear()
{
    // A cleared page starts with contiguous hours off, the same default normalise gives an empty
    // flag.
    setFieldText(cmb_ore, QStringLiteral("N"));
    // Forgetting the kept name makes sure a later comparison never uses the previous record's
    // printed name.
    m_nominativoCaricato.clear();
}

void DocentiPage::afterLoad()
{
    // The printed name as stored, the baseline normalise compares with to tell whether the slot
    // copies must be rewritten.
    m_nominativoCaricato = dm->t_doc.text(QStringLiteral("nominativo"));
}

// Prepares the fields for the save: the flag default, capitalised names, the default printed name
// built from the already capitalised names, then the change flag for writeDependents.
void DocentiPage::normalise()
{
    if (fieldIsEmpty(cmb_ore))
        setFieldText(cmb_ore, QStringLiteral("N"));
    edt_cogn_doc->setText(capitalisedWords(edt_cogn_doc->text()));
    edt_nome_doc->setText(capitalisedWords(edt_nome_doc->text()));
    if (edt_nome_sta->text().isEmpty())
        edt_nome_sta->setText(defaultNominativo(edt_cogn_doc->text(), edt_nome_doc->text()));
    edt_nome_sta->setText(capitalisedWords(edt_nome_sta->text()));
    // Only an update sets the flag; on an insert it keeps whatever value it had, which
    // writeDependents ignores because it returns for inserts. Loaded "Rossi Mario" edited to
    // "Rossi M." gives S; an unchanged name gives N.
    if (!inserimento())
        form()->sigla_cambiata =
            edt_nome_sta->text() != m_nominativoCaricato ? QStringLiteral("S") : QStringLiteral("N");
}

void DocentiPage::afterSave(bool wasEditing)
{
    // The list sits on the saved record: by id after an update, by the
    // names after an insert.
    if (wasEditing) {
        dm->t_doc.locate(QStringLiteral("id"), idCorrente().toLongLong());
    } else {
        // No id is known here after an insert, so the first row whose surname and name both match,
        // ignoring case, is made current; with two namesakes the first in list order wins, and
        // with no match the current row stays as it was.
        const fb::Rows &rows = dm->t_doc.rows();
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.value(r, QStringLiteral("Cognome")).toString().compare(edt_cogn_doc->text(), Qt::CaseInsensitive)
                    == 0
                && rows.value(r, QStringLiteral("Nome")).toString().compare(edt_nome_doc->text(), Qt::CaseInsensitive)
                           == 0) {
                dm->t_doc.setCurrentRow(r);
                break;
            }
        }
    }
}

void DocentiPage::writeDependents(WriteTransaction &write, bool wasEditing)
{
    // Runs only for an update whose printed name changed, as decided in normalise.
    if (!wasEditing || form()->sigla_cambiata != QLatin1String("S"))
        return;
    const qint64 id = recordId().id();
    // The same new printed name and trainer id are written for each of the three roles, inside the
    // caller's write so they stand or fall with the trainer's update.
    for (timetable::SlotRole role :
         {timetable::SlotRole::Trainer, timetable::SlotRole::Tutor, timetable::SlotRole::CoTeacher})
        timetable::rewriteSlotCopies(write, role, edt_nome_sta->text(), id);
}

QString DocentiPage::usageNotice(const QStringList &lines) const
{
    // Every table but the first is written on a line of its own, even when
    // the tables before it were not found.
    QString tabelle;
    // With lines "- Ripartizioni Unità Didattiche" and "- Orario" the text is the first line, a
    // carriage return, then the second; with only "- Orario" it starts with a carriage return,
    // leaving an empty line under the heading.
    for (const QString &line : lines)
        tabelle += (line == QStringLiteral("- Ripartizioni Unità Didattiche") ? QString() : QStringLiteral("\r")) + line;
    // The list of tables is also left on the form, besides being returned inside the notice.
    form()->tabelle_collegate = tabelle;
    return QStringLiteral("Formatore non eliminabile in quanto già associato alle tabelle:\r") + tabelle;
}
