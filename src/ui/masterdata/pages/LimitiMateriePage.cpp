/*
 * Edits the subject limits table, one row per course, subject and weekday with the hour slots
 * ticked. The course and subject are chosen from pick sheets over the shared datasets dm->t_cor
 * and dm->t_mat. Each pick fills a held id and a read-only text, hides its sheet and refilters the
 * list through filtra. SlotBoxes carries the hour flags: it is filled in afterLoad, reported as
 * edit state, required by checks, and spliced by saveStatement into the statement the base class
 * builds. After a save the row is found again in the list and the form is told about the change,
 * scoped to the course and subject.
 */
#include "LimitiMateriePage.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateText.h"
#include "LocateRow.h"
#include "PageWidgets.h"
#include "SlotBoxes.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Subjects with their category description. The LEFT JOIN keeps subjects that have no category.
// SMDBGrid12CellClick reads the columns "id" and "Materia" from this list.
const QString kMaterie = QStringLiteral(
        "select descr_mat AS Materia, sigla_mat as Sigla, f05cat_materie.descr_cat as Categoria, maxh as MaxOre, "
        "id_cat, f04materie.id from f04materie LEFT JOIN f05cat_materie ON id_cat=f05cat_materie.id ORDER BY "
        "Materia");
// Appended straight after sql_lim and any filter. Each fragment built in filtra ends with a space
// so this text can follow it.
const QString kOrdine = QStringLiteral("ORDER BY materia, sigla_corso, giorno");

} // namespace

LimitiMateriePage::LimitiMateriePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_limiti_mat"), QStringLiteral("lim"), QStringLiteral("f18limiti_mat"),
                 dm->t_lim)
{
    edt_corso_lim = lineEdit(QStringLiteral("edt_corso_lim"), 10, this);
    // Read-only because the text comes only from a course pick (SMDBGrid13CellClick) or is emptied
    // by SpeedButton22Click.
    edt_corso_lim->setReadOnly(true);
    edt_materia_lim = lineEdit(QStringLiteral("edt_materia_lim"), 150, this);
    edt_materia_lim->setReadOnly(true);
    cmb_giorno = new QComboBox(this);
    cmb_giorno->setObjectName(QStringLiteral("cmb_giorno"));
    // Offers only the first six names that giorni_settimana returns.
    cmb_giorno->addItems(giorni_settimana().mid(0, 6));
    // Starts with no day chosen, so the day must be set on purpose before the mandatory check
    // passes.
    cmb_giorno->setCurrentIndex(-1);
    edt_maxhg = lineEdit(QStringLiteral("edt_maxhg"), 2, this);
    edt_maxhg->hide();
    m_ore = new SlotBoxes(QStringLiteral("ckb_h%1"), QStringLiteral("ckb_tutto_lim"), QStringLiteral("lbl_h%1_lim"),
                          this);
    lbl_filtri_lima = new QLabel(QStringLiteral("Limitazioni Materie filtrate"), this);
    lbl_filtri_lima->setObjectName(QStringLiteral("lbl_filtri_lima"));
    lbl_filtri_lima->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    keepPlaceWhenHidden(lbl_filtri_lima);
    lbl_filtri_lima->hide();

    auto *corso = new QHBoxLayout;
    corso->addWidget(edt_corso_lim, 1);
    auto *SpeedButton21 = toolButton(QStringLiteral("SpeedButton21"), QStringLiteral("..."), QStringLiteral("Scegli il corso"), this);
    auto *SpeedButton22 = toolButton(QStringLiteral("SpeedButton22"), QStringLiteral("X"), QStringLiteral("Togli il corso"), this);
    corso->addWidget(SpeedButton21);
    corso->addWidget(SpeedButton22);
    auto *materia = new QHBoxLayout;
    materia->addWidget(edt_materia_lim, 1);
    auto *SpeedButton19 = toolButton(QStringLiteral("SpeedButton19"), QStringLiteral("..."), QStringLiteral("Scegli la materia"), this);
    auto *SpeedButton20 = toolButton(QStringLiteral("SpeedButton20"), QStringLiteral("X"), QStringLiteral("Togli la materia"), this);
    materia->addWidget(SpeedButton19);
    materia->addWidget(SpeedButton20);
    connect(SpeedButton19, &QToolButton::clicked, this, &LimitiMateriePage::SpeedButton19Click);
    connect(SpeedButton20, &QToolButton::clicked, this, &LimitiMateriePage::SpeedButton20Click);
    connect(SpeedButton21, &QToolButton::clicked, this, &LimitiMateriePage::SpeedButton21Click);
    connect(SpeedButton22, &QToolButton::clicked, this, &LimitiMateriePage::SpeedButton22Click);

    m_materie = makePickSheet(this, QStringLiteral("pgc_mat_lim"), QStringLiteral("p_mat18"),
                              QStringLiteral("Materie"), QStringLiteral("SMDBGrid12"), dm->t_mat);
    m_corsi = makePickSheet(this, QStringLiteral("pgc_cor_lim"), QStringLiteral("p_cor18"), QStringLiteral("Corsi"),
                            QStringLiteral("SMDBGrid13"), dm->t_cor);
    // A click on a grid row is the pick. The handlers read the current row of the dataset behind
    // that grid.
    connect(m_materie.grid, &DatasetGrid::rowClicked, this, &LimitiMateriePage::SMDBGrid12CellClick);
    connect(m_corsi.grid, &DatasetGrid::rowClicked, this, &LimitiMateriePage::SMDBGrid13CellClick);
    auto *cerca = new QPushButton(QStringLiteral("Cerca Materia"), m_materie.sheet);
    cerca->setObjectName(QStringLiteral("AdvGlowButton31"));
    m_materie.sheet->layout()->addWidget(cerca);
    connect(cerca, &QPushButton::clicked, this, &LimitiMateriePage::AdvGlowButton31Click);

    fields()->addWidget(new QLabel(QStringLiteral("Corso"), this), 0, 0);
    fields()->addLayout(corso, 0, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Materia"), this), 1, 0);
    fields()->addLayout(materia, 1, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Giorno"), this), 2, 0);
    fields()->addWidget(cmb_giorno, 2, 1, Qt::AlignLeft);
    fields()->addWidget(new QLabel(QStringLiteral("ORE"), this), 3, 0, Qt::AlignTop);
    fields()->addWidget(m_ore, 3, 1);
    fields()->addWidget(lbl_filtri_lima, 4, 0, 1, 2);
    // Each pick sheet spans all five field rows, in its own column to the right of the fields.
    fields()->addWidget(m_materie.pages, 0, 2, 5, 1);
    fields()->addWidget(m_corsi.pages, 0, 3, 5, 1);
    fields()->setColumnStretch(1, 2);
    fields()->setColumnStretch(2, 1);
    fields()->setColumnStretch(3, 1);

    auto *tutte = addButton(QStringLiteral("btn_filtri_lim_mat"), QStringLiteral("Vedi tutte le limitazioni"));
    connect(tutte, &QPushButton::clicked, this, &LimitiMateriePage::btn_filtri_lim_matClick);

    // The ids have both a list column and a saved column. The shown texts on the next lines have
    // only a list column, so they are filled on load and never written.
    bind(m_idCorso, QStringLiteral("id_cor"), QStringLiteral("id_cor"));
    bind(edt_corso_lim, QStringLiteral("sigla_corso"), QString());
    bind(m_idMateria, QStringLiteral("id_mat"), QStringLiteral("id_mat"));
    bind(edt_materia_lim, QStringLiteral("materia"), QString());
    bind(edt_maxhg, QString(), QStringLiteral("maxhg"), FieldKind::Number);
    bind(cmb_giorno, QStringLiteral("giorno"), QStringLiteral("giorno"));
    setMandatory({edt_materia_lim, edt_corso_lim, cmb_giorno});
    setWidthsKey(QStringLiteral("t_lim"));
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la limitazione da eliminare!"));
}

QString LimitiMateriePage::listText() const
{
    // The whole list with no filter. btn_filtri_lim_matClick and requery go through this text.
    return dm->sql.sql_lim + kOrdine;
}

void LimitiMateriePage::apri()
{
    RecordPage::apri();
    m_ore->orari_in_etichette();
}

void LimitiMateriePage::afterClear()
{
    // Unticks every slot and hides both pick sheets, so no pick started before "Pulisci" is still
    // open.
    m_ore->clear();
    m_materie.pages->hide();
    m_corsi.pages->hide();
}

void LimitiMateriePage::afterLoad()
{
    // Ticks the boxes from the current row of the page's dataset. This must follow the load of
    // that row.
    m_ore->loadFrom(dataset());
}

QStringList LimitiMateriePage::ownEditState() const
{
    // The slot flags count as the page's own edit state, beside the bound fields.
    return m_ore->flags();
}

bool LimitiMateriePage::checks()
{
    // The bound fields cannot tell whether a slot is ticked, so the rule that at least one slot is
    // ticked is checked here.
    if (!m_ore->anyTicked()) {
        dm->messaggio(QStringLiteral("Indicare almeno un'ora di limitazione!"));
        return false;
    }
    // One limit per course, subject and day. The day is compared in lower case on both sides, so a
    // stored "Lunedì" matches a chosen "lunedì".
    return !refuseDuplicate(
        QStringLiteral("select id from f18limiti_mat WHERE id_cor=? AND id_mat=? AND lower(giorno)=?"),
        {m_idCorso.id(), m_idMateria.id(), cmb_giorno->currentText().toLower()},
        QStringLiteral("Limitazione già esistente!"));
}

BoundSql LimitiMateriePage::saveStatement(bool inserting)
{
    // Starts from the base statement for the bound fields and adds the columns h1 … hN, with N =
    // SlotBoxes::kSlots. The flags are added in the same order as the columns.
    BoundSql s = RecordPage::saveStatement(inserting);
    QStringList columns;
    for (int n = 1; n <= SlotBoxes::kSlots; ++n)
        columns << QStringLiteral("h%1").arg(n);
    QVariantList flags;
    for (const QString &f : m_ore->flags())
        flags << f;
    if (inserting) {
        // … (columns) VALUES (marks): the slots after the bound fields.
        s.sql.replace(QStringLiteral(") VALUES ("), QStringLiteral(", ") + columns.join(QStringLiteral(", "))
                                                      + QStringLiteral(") VALUES ("));
        // Drops the closing ")" of the marks list so that N more "?" can be added before the list
        // is closed again. The base insert text must end with ")".
        s.sql.chop(1);
        s.sql += QStringLiteral(", ") + QStringList(SlotBoxes::kSlots, QStringLiteral("?")).join(QStringLiteral(", "))
                 + QStringLiteral(")");
        // The flags go after the bound values, matching the marks that were just added.
        s.params += flags;
    } else {
        // … SET fields WHERE id=?: the slots before the key.
        s.sql.replace(QStringLiteral(" WHERE id=?"),
                      QStringLiteral(", ") + columns.join(QStringLiteral("=?, ")) + QStringLiteral("=? WHERE id=?"));
        // The key is the last base parameter. It is taken off so the flags can take the slot
        // marks, then put back for "WHERE id=?".
        const QVariant id = s.params.takeLast();
        s.params += flags;
        s.params << id;
    }
    return s;
}

void LimitiMateriePage::requery()
{
    // After a save or delete the whole list is reloaded and the filter notice is hidden, whatever
    // filter was active.
    btn_filtri_lim_matClick();
}

void LimitiMateriePage::afterSave(bool)
{
    // The list row is found by the shown texts, because the list carries the subject name, course
    // code and day rather than the ids.
    locateRow(dataset(), {{QStringLiteral("materia"), edt_materia_lim->text()},
                          {QStringLiteral("sigla_corso"), edt_corso_lim->text()},
                          {QStringLiteral("giorno"), cmb_giorno->currentText()}});
    // The change is reported only for this course and subject pair.
    form()->dopoModifica(timetable::rules::ChangeFilter::limit(m_idCorso.id(), m_idMateria.id()));
}

void LimitiMateriePage::btn_filtri_lim_matClick()
{
    dataset().close();
    dataset().setSql(listText());
    dataset().open();
    form()->larghezze_colonne(QStringLiteral("t_lim"));
    lbl_filtri_lima->hide();
}

// Builds the filter from the held ids. An empty id adds nothing. For example, subject 7 alone
// gives "AND id_mat=? " with params {7}. The text of sql_lim must let an AND condition follow it
// directly.
void LimitiMateriePage::filtra()
{
    QString filter;
    QVariantList params;
    if (!m_idMateria.isEmpty()) {
        filter += QStringLiteral("AND id_mat=? ");
        params << m_idMateria.id();
    }
    if (!m_idCorso.isEmpty()) {
        filter += QStringLiteral("AND id_cor=? ");
        params << m_idCorso.id();
    }
    dataset().close();
    dataset().setSql(dm->sql.sql_lim + filter + kOrdine, params);
    dataset().open();
    form()->larghezze_colonne(QStringLiteral("t_lim"));
    // The notice is shown even when both ids are empty and the list is in fact unfiltered.
    lbl_filtri_lima->show();
}

void LimitiMateriePage::SpeedButton19Click()
{
    // dm->t_mat is shared with the subjects page. This replaces its text with kMaterie, so its
    // rows and order change for every user of that dataset.
    dm->t_mat.close();
    dm->t_mat.setSql(kMaterie);
    dm->t_mat.open();
    openPickSheet(m_materie);
}

void LimitiMateriePage::SMDBGrid12CellClick()
{
    // The click handler can run on an empty list, so it leaves nothing picked then.
    if (dm->t_mat.isEmpty())
        return;
    m_idMateria.set(dm->t_mat.field(QStringLiteral("id")));
    edt_materia_lim->setText(dm->t_mat.text(QStringLiteral("Materia")));
    m_materie.pages->hide();
    // Each pick narrows the list to the chosen subject, together with the course if one is held.
    filtra();
}

void LimitiMateriePage::SpeedButton20Click()
{
    // Emptying the subject does not refilter. The list keeps its last filter until another pick or
    // "Vedi tutte le limitazioni".
    m_idMateria.clear();
    edt_materia_lim->clear();
}

void LimitiMateriePage::SpeedButton21Click()
{
    dm->t_cor.close();
    // Loads the courses with sql_cor and applies the saved column widths before the sheet opens.
    dm->t_cor.setSql(dm->sql.sql_cor);
    dm->t_cor.open();
    form()->larghezze_colonne(QStringLiteral("t_cor"));
    openPickSheet(m_corsi);
}

void LimitiMateriePage::SMDBGrid13CellClick()
{
    if (dm->t_cor.isEmpty())
        return;
    m_idCorso.set(dm->t_cor.field(QStringLiteral("id")));
    // The course is shown by its code, read from column "Sigla_Corso".
    edt_corso_lim->setText(dm->t_cor.text(QStringLiteral("Sigla_Corso")));
    m_corsi.pages->hide();
    filtra();
}

void LimitiMateriePage::SpeedButton22Click()
{
    m_idCorso.clear();
    edt_corso_lim->clear();
}

void LimitiMateriePage::AdvGlowButton31Click()
{
    form()->apriRicerca(QStringLiteral("Materia"), 296, 136);
}
