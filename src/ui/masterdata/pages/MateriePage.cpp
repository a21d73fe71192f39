/*
 * Edits the subjects table, with dm->t_mat as the list. The category is picked from a sheet over
 * dm->t_cat into m_idCategoria, and its name is shown read-only. The list order follows the
 * "Ordina per" buttons through ordineScelto and listQuery. The code loaded by afterLoad is
 * compared in normalise to set form()->sigla_cambiata, and writeDependents then reads that flag
 * inside the write to rewrite the timetable slot copies. A delete is refused when any of three
 * usage checks finds linked rows. CollectAll gathers every hit, and usageNotice turns them into
 * one message.
 */
#include "MateriePage.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "PickSheet.h"
#include "SlotCopies.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "WriteTransaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Columns "ID" and "Categoria" are the ones dbg_04catCellClick reads.
const QString kCategorie = QStringLiteral("select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria");

} // namespace

MateriePage::MateriePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_materie"), QStringLiteral("mat"), QStringLiteral("f04materie"), dm->t_mat)
{
    edt_descr_mat = lineEdit(QStringLiteral("edt_descr_mat"), 150, this);
    edt_sigla_mat = lineEdit(QStringLiteral("edt_sigla_mat"), 15, this);
    edt_maxh = lineEdit(QStringLiteral("edt_maxh"), 2, this);
    // Only digits can be typed, so the maximum saved as a number is a plain count.
    installKeyFilter(edt_maxh, KeyFilter::Digits);
    edt_maxh->setMaximumWidth(50);
    auto *lbl_id_cat04 = new QLabel(this);
    lbl_id_cat04->setObjectName(QStringLiteral("lbl_id_cat04"));
    lbl_id_cat04->hide();
    // The category id is held in m_idCategoria and shown only on a hidden label.
    m_idCategoria.showIn(lbl_id_cat04);
    edt_descr_cat04 = lineEdit(QStringLiteral("edt_descr_cat04"), 60, this);
    // Read-only: set by a category pick and emptied by SpeedButton3Click.
    edt_descr_cat04->setReadOnly(true);

    auto *sbt_cat = new QToolButton(this);
    sbt_cat->setObjectName(QStringLiteral("sbt_cat"));
    sbt_cat->setText(QStringLiteral("..."));
    sbt_cat->setToolTip(QStringLiteral("Scegli la categoria"));
    auto *SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("X"));
    SpeedButton3->setToolTip(QStringLiteral("Togli la categoria"));
    connect(sbt_cat, &QToolButton::clicked, this, &MateriePage::sbt_catClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &MateriePage::SpeedButton3Click);

    auto *categoria = new QHBoxLayout;
    categoria->addWidget(edt_descr_cat04, 1);
    categoria->addWidget(sbt_cat);
    categoria->addWidget(SpeedButton3);

    // "Ordina per": the list's order.
    rdb_ord_sigla4 = new QRadioButton(QStringLiteral("Sigla"), this);
    rdb_ord_sigla4->setObjectName(QStringLiteral("rdb_ord_sigla4"));
    // Sigla is checked at start, which matches the order listQuery falls back to.
    rdb_ord_sigla4->setChecked(true);
    rdb_ord_mat4 = new QRadioButton(QStringLiteral("Materie"), this);
    rdb_ord_mat4->setObjectName(QStringLiteral("rdb_ord_mat4"));
    rdb_ord_cat4 = new QRadioButton(QStringLiteral("Categorie"), this);
    rdb_ord_cat4->setObjectName(QStringLiteral("rdb_ord_cat4"));
    auto *ordine = new QHBoxLayout;
    ordine->addWidget(new QLabel(QStringLiteral("Ordina per: "), this));
    for (QRadioButton *b : {rdb_ord_sigla4, rdb_ord_mat4, rdb_ord_cat4}) {
        ordine->addWidget(b);
        // Any of the three buttons reloads the list in the chosen order.
        connect(b, &QRadioButton::clicked, this, &MateriePage::riordina);
    }
    ordine->addStretch();

    // The categories sheet, shown only while a category is being picked.
    m_pickSheet = makePickSheet(this, QStringLiteral("pgc_mat"), QStringLiteral("p_04cat"),
                                              QStringLiteral("Categorie"), QStringLiteral("dbg_04cat"), dm->t_cat);
    // Aliases for the sheet's tab widget and page. afterClear and the pick hide the tab widget
    // through pgc_mat.
    pgc_mat = m_pickSheet.pages;
    p_04cat = m_pickSheet.sheet;
    connect(m_pickSheet.grid, &DatasetGrid::rowClicked, this, &MateriePage::dbg_04catCellClick);

    fields()->addWidget(new QLabel(QStringLiteral("Descrizione Materia"), this), 0, 0);
    fields()->addWidget(edt_descr_mat, 0, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Descrizione Categoria"), this), 1, 0);
    fields()->addLayout(categoria, 1, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Sigla Materia"), this), 2, 0);
    fields()->addWidget(edt_sigla_mat, 2, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Max ore giornaliere"), this), 3, 0);
    fields()->addWidget(edt_maxh, 3, 1, Qt::AlignLeft);
    fields()->addLayout(ordine, 4, 0, 1, 2);
    fields()->addWidget(pgc_mat, 0, 2, 5, 1);
    fields()->setColumnStretch(1, 1);
    fields()->setColumnStretch(2, 1);

    bind(edt_descr_mat, QStringLiteral("Materia"), QStringLiteral("descr_mat"), FieldKind::Text, true);
    bind(edt_sigla_mat, QStringLiteral("Sigla"), QStringLiteral("sigla_mat"), FieldKind::Text, true);
    bind(edt_maxh, QStringLiteral("MaxOre"), QStringLiteral("maxh"), FieldKind::Number);
    bind(m_idCategoria, QStringLiteral("id_cat"), QStringLiteral("id_cat"));
    // The category name has no saved column: only id_cat is written.
    bind(edt_descr_cat04, QStringLiteral("Categoria"), QString());
    setWidthsKey(QStringLiteral("t_mat"));
    setMandatory({edt_descr_mat, edt_descr_cat04, edt_sigla_mat});
    setLocate(QStringLiteral("Materia"), edt_descr_mat);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la materia da eliminare!"));
    // Every usage check runs, and its hits are passed to usageNotice, rather than stopping at the
    // first one.
    setUsageMode(UsageMode::CollectAll);
    // No message of its own is given, so the text shown comes from usageNotice.
    addUsageCheck(QStringLiteral("select id from f16moduli WHERE id_mat=?"), QString(), QStringLiteral("Moduli"));
    addUsageCheck(QStringLiteral("select id from f18limiti_mat WHERE id_mat=?"), QString(),
                  QStringLiteral("Limitazioni Materie"));
    addUsageCheck(QStringLiteral("select id_mat from f08doc_mat WHERE id_mat=?"), QString(),
                  QStringLiteral("Docenti/Materie"));
}

QString MateriePage::listQuery(Ordine ordine)
{
    // Materia and Categoria have their own order. Sigla, and any value not listed, falls to "ORDER
    // BY Sigla" after the switch.
    switch (ordine) {
    case Ordine::Materia:
        return dm->sql.sql_mat + QStringLiteral("ORDER BY Materia");
    case Ordine::Categoria:
        return dm->sql.sql_mat + QStringLiteral("ORDER BY Categoria, Sigla");
    case Ordine::Sigla:
        break;
    }
    return dm->sql.sql_mat + QStringLiteral("ORDER BY Sigla");
}

MateriePage::Ordine MateriePage::ordineScelto() const
{
    // The buttons are exclusive. Materia is tested first, then Categoria, and otherwise the order
    // is Sigla.
    if (rdb_ord_mat4->isChecked())
        return Ordine::Materia;
    if (rdb_ord_cat4->isChecked())
        return Ordine::Categoria;
    return Ordine::Sigla;
}

void MateriePage::riordina()
{
    // Reloads the page's own dataset with the new order text.
    dm->t_mat.close();
    dm->t_mat.setSql(listQuery(ordineScelto()));
    dm->t_mat.open();
}

void MateriePage::sbt_catClick()
{
    dm->t_cat.close();
    dm->t_cat.setSql(kCategorie);
    dm->t_cat.open();
    openPickSheet(m_pickSheet);
}

void MateriePage::dbg_04catCellClick()
{
    // A click on an empty grid picks nothing.
    if (dm->t_cat.isEmpty())
        return;
    m_idCategoria.set(dm->t_cat.field(QStringLiteral("ID")));
    edt_descr_cat04->setText(dm->t_cat.text(QStringLiteral("Categoria")));
    // Hiding the sheet ends the pick.
    pgc_mat->hide();
}

void MateriePage::SpeedButton3Click()
{
    m_idCategoria.clear();
    edt_descr_cat04->clear();
}

void MateriePage::afterClear()
{
    pgc_mat->hide();
    // Forgets the loaded code, so a later compare in normalise does not use a stale record's code.
    m_siglaCaricata.clear();
}

void MateriePage::afterLoad()
{
    // The code as loaded, read from the list column "Sigla". normalise compares the edited code
    // with it.
    m_siglaCaricata = dm->t_mat.text(QStringLiteral("Sigla"));
}

bool MateriePage::checks()
{
    // The code is compared in lower case, so "MAT" and "mat" count as the same code.
    return !refuseDuplicate(QStringLiteral("select id, sigla_mat from f04materie WHERE lower(sigla_mat)=?"),
                            {edt_sigla_mat->text().toLower()}, QStringLiteral("Sigla materia già esistente!"));
}

void MateriePage::normalise()
{
    // Set only when editing. The compare is case-sensitive, so changing only the letter case still
    // sets "S". On insert the flag is left as it was, and writeDependents ignores it then.
    if (!inserimento())
        form()->sigla_cambiata = edt_sigla_mat->text() != m_siglaCaricata ? QStringLiteral("S") : QStringLiteral("N");
}

void MateriePage::writeDependents(WriteTransaction &write, bool wasEditing)
{
    // Runs inside the same write transaction as the save. The timetable slots holding this subject
    // get the new code, keyed by the record id.
    if (wasEditing && form()->sigla_cambiata == QLatin1String("S"))
        timetable::rewriteSlotCopies(write, timetable::SlotRole::Subject, edt_sigla_mat->text(), recordId().id());
}

void MateriePage::afterSave(bool wasEditing)
{
    // A lower daily maximum may leave saved days beyond it: they are shown.
    if (wasEditing)
        form()->dopoModifica(
            timetable::rules::ChangeFilter::dailyMaximum(recordId().id()));
}

QString MateriePage::usageNotice(const QStringList &lines) const
{
    // Every table but the first is written on a line of its own, even when
    // the tables before it were not found.
    QString tabelle;
    // For example, lines {"- Moduli", "- Docenti/Materie"} give "- Moduli\r- Docenti/Materie", and
    // {"- Limitazioni Materie"} gives "\r- Limitazioni Materie".
    for (const QString &line : lines)
        tabelle += (line == QLatin1String("- Moduli") ? QString() : QStringLiteral("\r")) + line;
    // The joined list is also left on the form in tabelle_collegate.
    form()->tabelle_collegate = tabelle;
    return QStringLiteral("Materia non eliminabile in quanto già associata alle tabelle: \r") + tabelle;
}
