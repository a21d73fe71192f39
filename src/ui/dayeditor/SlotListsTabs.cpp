#include "SlotListsTabs.h"

#include "DatasetGrid.h"
#include "DayListGrid.h"
#include "MarginColumn.h"
#include "MarkedRowsHeader.h"
#include "PageWidgets.h"
#include "Tdm.h"
#include "UnsavedHours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QCheckBox *showExcluded(const QString &name, QWidget *page)
{
    auto *toggle = new QCheckBox(QStringLiteral("Mostra anche gli esclusi"), page);
    toggle->setObjectName(name);
    toggle->setToolTip(QStringLiteral("Mostra in grigio anche ciò che non si può assegnare a quest'ora, con il motivo"));
    return toggle;
}

QComboBox *searchCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(180);
    return combo;
}

} // namespace

SlotListsTabs::SlotListsTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgc_tab_ora"));

    // Courses
    p_cor_ora = namedPage(QStringLiteral("p_cor_ora"), this);
    dbg_cor_ora = new DatasetGrid(QStringLiteral("dbg_cor_ora"), dm->t_cor, DatasetGrid::Activation::ClickOrEnter,
                                  p_cor_ora);
    (new QVBoxLayout(p_cor_ora))->addWidget(dbg_cor_ora);
    addTab(p_cor_ora, QStringLiteral("Corso"));

    // Distributions of the chosen course that fit the slot
    p_rud_ora = namedPage(QStringLiteral("p_rud_ora"), this);
    lbl_ggora = namedLabel(QStringLiteral("lbl_ggora"), QStringLiteral("__/__/____"), p_rud_ora);
    lbl_decorso = namedLabel(QStringLiteral("lbl_decorso"), QStringLiteral("..."), p_rud_ora);
    for (QLabel *l : {lbl_ggora, lbl_decorso}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    cmb_cerca_doc = searchCombo(QStringLiteral("cmb_cerca_doc"), p_rud_ora);
    cmb_cerca_mat = searchCombo(QStringLiteral("cmb_cerca_mat"), p_rud_ora);
    sbt_pul_doc = toolButton(QStringLiteral("sbt_pul_doc"), QStringLiteral("Pulisci Filtri"),
                             QStringLiteral("Toglie la ricerca per docente"), p_rud_ora);
    sbt_pul_mat = toolButton(QStringLiteral("sbt_pul_mat"), QStringLiteral("Pulisci Filtri"),
                             QStringLiteral("Toglie la ricerca per materia"), p_rud_ora);
    sbt_filtra = new QPushButton(QStringLiteral("..filtra.."), p_rud_ora);
    sbt_filtra->setObjectName(QStringLiteral("sbt_filtra"));
    sbt_filtra->hide();
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Elenco ripartizioni di giorno"), p_rud_ora));
    bar->addWidget(lbl_ggora);
    bar->addWidget(new QLabel(QStringLiteral("del corso:"), p_rud_ora));
    bar->addWidget(lbl_decorso);
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("Docente"), p_rud_ora));
    bar->addWidget(cmb_cerca_doc);
    bar->addWidget(sbt_pul_doc);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Materia"), p_rud_ora));
    bar->addWidget(cmb_cerca_mat);
    bar->addWidget(sbt_pul_mat);
    bar->addSpacing(12);
    bar->addWidget(chk_esclusi_rud = showExcluded(QStringLiteral("chk_esclusi_rud"), p_rud_ora));
    rud_margini = new MarginColumn(dm->t_rud, this); // before the grid (see MarginColumn)
    rud_ore = new UnsavedHours(dm->t_rud, *rud_margini, this);
    dbg_rud = new DatasetGrid(QStringLiteral("dbg_rud"), dm->t_rud, DatasetGrid::Activation::ClickOrEnter, p_rud_ora);
    dbg_rud->setModel(rud_ore);
    // Typing looks for what a planner reads, not the course (the same on every row).
    dbg_rud->setTypeAheadColumns({QStringLiteral("materia"), QStringLiteral("docente")});
    connect(dbg_rud, &DatasetGrid::listShown, this, [this] { MarginColumn::placeBesideRemaining(dbg_rud); });
    auto *rudLayout = new QVBoxLayout(p_rud_ora);
    rudLayout->addLayout(bar);
    rudLayout->addWidget(dbg_rud, 1);
    addTab(p_rud_ora, QStringLiteral("Ripartizioni Unità Didattiche del Corso selezionato"));

    // Rooms and the unavailability of the room last clicked
    p_occ_str = namedPage(QStringLiteral("p_occ_str"), this);
    auto *rooms = new QSplitter(Qt::Horizontal, p_occ_str);
    dbg_str = new DatasetGrid(QStringLiteral("dbg_str"), dm->t_str, DatasetGrid::Activation::ClickOrEnter, rooms);
    dbg_str->setTypeAheadColumns({QStringLiteral("Sigla"), QStringLiteral("Descrizione_Struttura")});
    dbg_occ_str = new DatasetGrid(QStringLiteral("dbg_occ_str"), dm->t_occ, DatasetGrid::Activation::ClickOrEnter,
                                  rooms);
    rooms->addWidget(dbg_str);
    rooms->addWidget(dbg_occ_str);
    auto *roomsLayout = new QVBoxLayout(p_occ_str);
    roomsLayout->addWidget(chk_esclusi_str = showExcluded(QStringLiteral("chk_esclusi_str"), p_occ_str));
    roomsLayout->addWidget(rooms, 1);
    addTab(p_occ_str, QStringLiteral("Occupazione Strutture"));

    // Trainers and the lessons of the trainer last clicked
    p_occ_doc = namedPage(QStringLiteral("p_occ_doc"), this);
    img = new QLabel(p_occ_doc);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(oreContigueMarker());
    img->hide();
    auto *trainers = new QSplitter(Qt::Horizontal, p_occ_doc);
    dbg_doc = new DatasetGrid(QStringLiteral("dbg_doc"), dm->t_doc, DatasetGrid::Activation::ClickOrEnter, trainers);
    dbg_doc->setTypeAheadColumns({QStringLiteral("Cognome"), QStringLiteral("nominativo")});
    auto *marker = new MarkedRowsHeader(dm->t_doc, img, QStringLiteral("ore"), QStringLiteral("S"), dbg_doc);
    dbg_doc->setVerticalHeader(marker);
    marker->setDefaultSectionSize(22);
    marker->setToolTip(QStringLiteral("Il simbolo indica i formatori che chiedono ore consecutive"));
    auto *lessons = new QWidget(trainers);
    lbl_occ_doc_ora = namedLabel(QStringLiteral("lbl_occ_doc_ora"), QString(), lessons);
    btn_filtri_lim_mat = new QPushButton(QStringLiteral("Vedi tutti i formatori"), lessons);
    btn_filtri_lim_mat->setObjectName(QStringLiteral("btn_filtri_lim_mat"));
    dbg_ora_doc = new DayListGrid(QStringLiteral("dbg_ora_doc"), dm->t_ora_temp, lessons);
    auto *lessonsBar = new QHBoxLayout;
    lessonsBar->addWidget(lbl_occ_doc_ora, 1);
    lessonsBar->addWidget(btn_filtri_lim_mat);
    auto *lessonsLayout = new QVBoxLayout(lessons);
    lessonsLayout->setContentsMargins(0, 0, 0, 0);
    lessonsLayout->addLayout(lessonsBar);
    lessonsLayout->addWidget(dbg_ora_doc, 1);
    trainers->addWidget(dbg_doc);
    trainers->addWidget(lessons);
    trainers->setStretchFactor(1, 2);
    auto *trainersLayout = new QVBoxLayout(p_occ_doc);
    trainersLayout->addWidget(chk_esclusi_doc = showExcluded(QStringLiteral("chk_esclusi_doc"), p_occ_doc));
    trainersLayout->addWidget(trainers, 1);
    addTab(p_occ_doc, QStringLiteral("Occupazione Docenti"));
}

DatasetGrid *SlotListsTabs::shownList() const
{
    QWidget *page = currentWidget();
    if (page == p_cor_ora)
        return dbg_cor_ora;
    if (page == p_rud_ora)
        return dbg_rud;
    if (page == p_occ_str)
        return dbg_str;
    return dbg_doc;
}
