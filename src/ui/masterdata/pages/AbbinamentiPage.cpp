/*
 * Runs the page that pairs a trainer, a subject and a course. Three lists on top supply, through
 * their current rows, the parts of a new pair. Below them, the pairs list is filtered by whichever
 * list was clicked last and titled and coloured to match. Clicking a pair moves the three lists to
 * its rows. Salva checks for a duplicate, asks, inserts through TrainerSubjectPairs and selects
 * the new row, and the context menu deletes the current pair.
 */
#include "AbbinamentiPage.h"

#include "CaptionedList.h"
#include "Dataset.h"
#include "DatasetGrid.h"
#include "DialogService.h"
#include "FbError.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "TrainerSubjectPairs.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The subjects list's own query; the trainers and courses lists take their queries from the shared
// texts of dm->sql instead.
const QString kMaterie =
        QStringLiteral("select sigla_mat as Sigla, descr_mat AS Materia, id from f04materie ORDER BY Sigla");
// Appended after any where clause, so the pairs list keeps this order filtered or not.
const QString kOrdine = QStringLiteral(" ORDER BY Corso, Materia, Docente");


} // namespace

AbbinamentiPage::AbbinamentiPage(Tfrm_tabelle *form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("p_doc_mat"));
    // Each grid shows one of dm's shared datasets and reports a row click to the page through
    // rowClicked.
    auto *corsi = new DatasetGrid(QStringLiteral("dbg_cor_doma"), dm->t_cor, DatasetGrid::Activation::ClickOrMove, this);
    auto *materie = new DatasetGrid(QStringLiteral("dbg_mat_doma"), dm->t_mat, DatasetGrid::Activation::ClickOrMove, this);
    auto *docenti = new DatasetGrid(QStringLiteral("dbg_doc_doma"), dm->t_doc, DatasetGrid::Activation::ClickOrMove, this);
    auto *coppie = new DatasetGrid(QStringLiteral("dbg_doma"), dm->t_doma, DatasetGrid::Activation::ClickOrMove, this);
    connect(corsi, &DatasetGrid::rowClicked, this, &AbbinamentiPage::dbg_cor_domaCellClick);
    connect(materie, &DatasetGrid::rowClicked, this, &AbbinamentiPage::dbg_mat_domaCellClick);
    connect(docenti, &DatasetGrid::rowClicked, this, &AbbinamentiPage::dbg_doc_domaCellClick);
    connect(coppie, &DatasetGrid::rowClicked, this, &AbbinamentiPage::dbg_domaCellClick);

    // The pairs list's pop-up menu.
    auto *elimina = new QAction(QStringLiteral("Elimina  abbinamento selezionato"), coppie);
    elimina->setObjectName(QStringLiteral("EliminaAbbinamento1"));
    connect(elimina, &QAction::triggered, this, &AbbinamentiPage::EliminaAbbinamento1Click);
    coppie->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built for each request at the clicked point, mapped from the viewport to the
    // screen; the single action is reused and belongs to the pairs grid.
    connect(coppie, &QWidget::customContextMenuRequested, this, [coppie, elimina](const QPoint &at) {
        QMenu menu(coppie);
        menu.addAction(elimina);
        menu.exec(coppie->viewport()->mapToGlobal(at));
    });

    auto *liste = new QHBoxLayout;
    liste->addWidget(captionedList(QStringLiteral("Elenco Corsi"), corsi, this), 1);
    liste->addWidget(captionedList(QStringLiteral("Elenco Materie"), materie, this), 1);
    liste->addWidget(captionedList(QStringLiteral("Elenco Docenti"), docenti, this), 1);

    pnl_abbina_doc_mat = new QGroupBox(this);
    pnl_abbina_doc_mat->setObjectName(QStringLiteral("pnl_abbina_doc_mat"));
    auto *frame = new QVBoxLayout(pnl_abbina_doc_mat);
    frame->addWidget(coppie, 1);
    frame->addWidget(new QLabel(QStringLiteral("N.B. Per eliminare un abbinamento cliccare con il tasto destro del "
                                               "mouse sull'abbinamento e scegliere \"Elimina  abbinamento "
                                               "selezionato\""),
                                pnl_abbina_doc_mat));

    auto *buttons = new QHBoxLayout;
    auto *tutti = new QPushButton(QStringLiteral("Vedi tutti gli abbinamenti"), this);
    tutti->setObjectName(QStringLiteral("btn_all_abb_doma"));
    auto *salva = new QPushButton(QStringLiteral("Salva"), this);
    salva->setObjectName(QStringLiteral("AdvGlowButton2"));
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("AdvGlowButton13"));
    connect(tutti, &QPushButton::clicked, this, &AbbinamentiPage::btn_all_abb_domaClick);
    connect(salva, &QPushButton::clicked, this, &AbbinamentiPage::AdvGlowButton2Click);
    connect(chiudi, &QPushButton::clicked, this, &AbbinamentiPage::AdvGlowButton13Click);
    buttons->addWidget(tutti);
    buttons->addStretch();
    buttons->addWidget(salva);
    buttons->addWidget(chiudi);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(liste, 1);
    layout->addLayout(buttons);
    layout->addWidget(pnl_abbina_doc_mat, 1);
}

void AbbinamentiPage::apri()
{
    dm->fine_blocco(QStringLiteral("1"));
    // The list is closed before setSql, so the new query takes effect on open; widths are applied
    // only when a width key is given.
    auto reopen = [this](Dataset &list, const QString &sql, const QString &widths) {
        list.close();
        list.setSql(sql);
        list.open();
        if (!widths.isEmpty())
            m_form->larghezze_colonne(widths);
    };
    reopen(dm->t_mat, kMaterie, QString());
    // Rebuilt after the subjects list and before the trainers and courses lists, whose queries
    // come from these shared texts.
    dm->imposta_sql_comuni();
    reopen(dm->t_doc, dm->sql.sql_doc + QStringLiteral(" ORDER BY Cognome, Nome"), QStringLiteral("t_doc"));
    reopen(dm->t_cor, dm->sql.sql_cor2, QStringLiteral("t_cor"));
    // The page always opens on the full pairs list.
    btn_all_abb_domaClick();
}

QString AbbinamentiPage::titolo() const
{
    return pnl_abbina_doc_mat->title();
}

void AbbinamentiPage::elenco(const QString &column, const QVariant &id, const QString &title, const QColor &colour)
{
    dm->t_doma.close();
    // An empty column means no filter; otherwise the id is bound to one parameter. For example,
    // id_doc with trainer 17 gives "where id_doc=?" with 17 bound.
    if (column.isEmpty())
        dm->t_doma.setSql(dm->sql.sql_doma + kOrdine);
    else
        dm->t_doma.setSql(dm->sql.sql_doma + QStringLiteral(" where %1=? ").arg(column) + kOrdine, {id});
    dm->t_doma.open();
    m_form->larghezze_colonne(QStringLiteral("t_doma"));
    m_colore = colour;
    // The title colour shows which list filtered the pairs: black for all, red for a subject, blue
    // for a trainer, green for a course.
    pnl_abbina_doc_mat->setStyleSheet(QStringLiteral("QGroupBox { color: %1; font-weight: bold; }").arg(colour.name()));
    pnl_abbina_doc_mat->setTitle(title);
}

void AbbinamentiPage::btn_all_abb_domaClick()
{
    elenco(QString(), QVariant(), QStringLiteral("Elenco abbinamenti generale"), Qt::black);
}

void AbbinamentiPage::dbg_mat_domaCellClick()
{
    // An empty list has no current row to filter by.
    if (dm->t_mat.isEmpty())
        return;
    elenco(QStringLiteral("id_mat"), dm->t_mat.field(QStringLiteral("id")),
           QStringLiteral("Elenco abbinamenti della materia \"") + dm->t_mat.text(QStringLiteral("Materia"))
               + QStringLiteral("\""),
           Qt::red);
}

void AbbinamentiPage::dbg_doc_domaCellClick()
{
    if (dm->t_doc.isEmpty())
        return;
    elenco(QStringLiteral("id_doc"), dm->t_doc.field(QStringLiteral("id")),
           QStringLiteral("Elenco abbinamenti del docente \"") + dm->t_doc.text(QStringLiteral("Cognome"))
               + QStringLiteral(" ") + dm->t_doc.text(QStringLiteral("Nome")) + QStringLiteral("\""),
           Qt::blue);
}

void AbbinamentiPage::dbg_cor_domaCellClick()
{
    if (dm->t_cor.isEmpty())
        return;
    elenco(QStringLiteral("id_cor"), dm->t_cor.field(QStringLiteral("id")),
           QStringLiteral("Elenco abbinamenti del corso \"") + dm->t_cor.text(QStringLiteral("Sigla_Corso"))
               + QStringLiteral("\""),
           QColor(0x00, 0x80, 0x00));
}

void AbbinamentiPage::dbg_domaCellClick()
{
    if (dm->t_doma.isEmpty())
        return;
    // Moves the three lists to the pair's trainer, subject and course; a Salva straight after
    // would find this pair already stored.
    dm->t_doc.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_doc")));
    dm->t_mat.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_mat")));
    dm->t_cor.locate(QStringLiteral("id"), dm->t_doma.field(QStringLiteral("id_cor")));
}

void AbbinamentiPage::AdvGlowButton2Click()
{
    // A pair needs a current row in all three lists.
    if (dm->t_doc.isEmpty() || dm->t_mat.isEmpty() || dm->t_cor.isEmpty()) {
        dm->messaggio(QStringLiteral("Le tabelle Docenti, Materie e Corsi devono essere tutte e tre presenti!"));
        return;
    }
    const TrainerSubjectPair pair{dm->t_doc.field(QStringLiteral("id")), dm->t_mat.field(QStringLiteral("id")),
                                  dm->t_cor.field(QStringLiteral("id"))};
    // The duplicate check runs before the question, so a stored pair is refused without asking.
    if (pairExists(*dm, pair)) {
        dm->messaggio(QStringLiteral("Abbinamento non salvabile in quanto già esistente!"));
        return;
    }
    if (dm->chiedi(QStringLiteral("Confermi Operazione?")) == QLatin1String("N"))
        return;
    // Resets the pairs list to the full one before inserting, so after the reopen the new pair can
    // be found whatever filter was on.
    btn_all_abb_domaClick();
    dm->fine_blocco(QStringLiteral("1"));
    try {
        addPair(*dm, pair);
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // Closing and opening again reruns the unfiltered query, so the new pair is included.
    dm->t_doma.close();
    dm->t_doma.open();
    const fb::Rows &rows = dm->t_doma.rows();
    // Looks for the row matching all three ids; if none matches, the current row stays where
    // opening left it.
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("id_doc")) == pair.trainer && rows.value(r, QStringLiteral("id_mat")) == pair.subject
            && rows.value(r, QStringLiteral("id_cor")) == pair.course) {
            dm->t_doma.setCurrentRow(r);
            break;
        }
    }
}

void AbbinamentiPage::EliminaAbbinamento1Click()
{
    if (dm->t_doma.isEmpty())
        return;
    const QString question = QStringLiteral("Confermi eliminazione abbinamento [")
                             + dm->t_doma.text(QStringLiteral("Docente")) + QStringLiteral(" - ")
                             + dm->t_doma.text(QStringLiteral("Materia")) + QStringLiteral(" ")
                             + dm->t_doma.text(QStringLiteral("Corso")) + QStringLiteral("] ?");
    // Only "N" stops the deletion; the pair removed is the one current in the pairs list,
    // whichever filter is on.
    if (dm->chiedi(question, DefaultAnswer::No) == QLatin1String("N"))
        return;
    dm->fine_blocco(QStringLiteral("1"));
    // The pair is identified by its three ids, read before the list is reopened.
    removePair(*dm, {dm->t_doma.field(QStringLiteral("id_doc")), dm->t_doma.field(QStringLiteral("id_mat")),
                     dm->t_doma.field(QStringLiteral("id_cor"))});
    // Reruns the query already set, so the pairs list keeps the query it had.
    dm->t_doma.close();
    dm->t_doma.open();
}

void AbbinamentiPage::AdvGlowButton13Click()
{
    // Closes the whole master-data form, not only this page.
    m_form->close();
}
