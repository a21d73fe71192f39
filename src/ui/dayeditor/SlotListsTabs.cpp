/*
 * Builds the tab widget under the day editor with four pages. These are: courses; distributions of
 * the chosen course with teacher and subject searches; rooms beside room occupancy; and trainers
 * beside a trainer's lessons. ExcludedCandidates wraps the distribution, room and trainer grids
 * with their "Mostra anche gli esclusi" checkboxes and decides whether a row counts as a pick. A
 * valid click becomes distributionPicked, roomPicked or trainerPicked, and a valid Enter becomes
 * pickChosenWithEnter. Search and button actions are forwarded as searchWanted and
 * allTrainersWanted. The other methods switch tabs, set captions and column widths, and pass
 * margins and unsaved hours to the distribution grid's models.
 */
#include "SlotListsTabs.h"

#include "DatasetGrid.h"
#include "DayListGrid.h"
#include "ExcludedCandidates.h"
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

// Placeholders shown in the distribution caption until distributionsListed sets course and date,
// and again after clearDistributionsCaption.
const QString kNoCourse = QStringLiteral("...");
const QString kNoDate = QStringLiteral("__/__/____");

// Each of the three pick pages gets its own checkbox, which is handed to ExcludedCandidates with
// the grid of its page.
QCheckBox *showExcluded(const QString &name, QWidget *page)
{
    auto *toggle = new QCheckBox(QStringLiteral("Mostra anche gli esclusi"), page);
    toggle->setObjectName(name);
    toggle->setToolTip(QStringLiteral("Mostra in grigio anche ciò che non si può assegnare a quest'ora, con il motivo"));
    return toggle;
}

// Editable so a search can be typed. NoInsert keeps typed text out of the item list, so only
// fillSearches sets the items.
QComboBox *searchCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(180);
    return combo;
}

// The cells of the trainer's lessons that name the trainer of the list's
// current row stand out.
QColor lessonColour(int row, int column)
{
    // With no current trainer, every cell keeps the plain colour.
    const Dataset &doc = dm->t_doc;
    if (doc.currentRow() < 0)
        return QColor(0xC4, 0xE1, 0xFF);
    // Both sides are lowered, so the match ignores case. For example, Cognome "Alfa" with Nome
    // "Beta" highlights any cell whose text contains "alfa beta".
    const QString name = (doc.text(QStringLiteral("Cognome")) + QLatin1Char(' ') + doc.text(QStringLiteral("Nome")))
                             .toLower();
    const QString cell = Dataset::displayText(dm->t_ora_temp.rows().value(row, column)).toLower();
    return cell.contains(name) ? QColor(0xFF, 0xFF, 0x00) : QColor(0xC4, 0xE1, 0xFF);
}

} // namespace

SlotListsTabs::SlotListsTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgc_tab_ora"));
    // The build calls create the grids and checkboxes that ExcludedCandidates and connectPicks
    // then use, and their order sets the tab order.
    buildCourses();
    buildDistributions();
    buildRooms();
    buildTrainers();
    // Once the grids show their usual models.
    m_esclusi = new ExcludedCandidates({chk_esclusi_rud, dbg_rud}, {chk_esclusi_str, dbg_str},
                                       {chk_esclusi_doc, dbg_doc}, this);
    connectPicks();
}

void SlotListsTabs::buildCourses()
{
    p_cor_ora = namedPage(QStringLiteral("p_cor_ora"), this);
    dbg_cor_ora = new DatasetGrid(QStringLiteral("dbg_cor_ora"), dm->t_cor, DatasetGrid::Activation::ClickOrEnter,
                                  p_cor_ora);
    (new QVBoxLayout(p_cor_ora))->addWidget(dbg_cor_ora);
    addTab(p_cor_ora, QStringLiteral("Corso"));
}

// The distributions of the chosen course that fit the slot.
void SlotListsTabs::buildDistributions()
{
    p_rud_ora = namedPage(QStringLiteral("p_rud_ora"), this);
    // The date label starts as kNoDate and the course label as kNoCourse.
    lbl_ggora = namedLabel(QStringLiteral("lbl_ggora"), kNoDate, p_rud_ora);
    lbl_decorso = namedLabel(QStringLiteral("lbl_decorso"), kNoCourse, p_rud_ora);
    // Only the two changing caption values are bold; the fixed labels around them are not.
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
    // Hidden, yet connected to searchWanted in connectPicks.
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
    // Takes the margin column, so it must be made after it. It is set as dbg_rud's model right
    // after the grid is created.
    rud_ore = new UnsavedHours(dm->t_rud, *rud_margini, this);
    dbg_rud = new DatasetGrid(QStringLiteral("dbg_rud"), dm->t_rud, DatasetGrid::Activation::ClickOrEnter, p_rud_ora);
    dbg_rud->setModel(rud_ore);
    // Typing looks for what a planner reads, not the course (the same on every row).
    dbg_rud->setTypeAheadColumns({QStringLiteral("materia"), QStringLiteral("docente")});
    // The margin column is placed again on every listShown of the grid.
    connect(dbg_rud, &DatasetGrid::listShown, this, [this] { MarginColumn::placeBesideRemaining(dbg_rud); });
    auto *rudLayout = new QVBoxLayout(p_rud_ora);
    rudLayout->addLayout(bar);
    // Stretch 1 gives the grid all the height the search bar leaves.
    rudLayout->addWidget(dbg_rud, 1);
    addTab(p_rud_ora, QStringLiteral("Ripartizioni Unità Didattiche del Corso selezionato"));
}

// The rooms and the unavailability of the room last clicked.
void SlotListsTabs::buildRooms()
{
    p_occ_str = namedPage(QStringLiteral("p_occ_str"), this);
    // Rooms and the occupancy list over dm->t_occ sit side by side in a splitter the user can
    // resize.
    auto *rooms = new QSplitter(Qt::Horizontal, p_occ_str);
    dbg_str = new DatasetGrid(QStringLiteral("dbg_str"), dm->t_str, DatasetGrid::Activation::ClickOrEnter, rooms);
    // Typing in the room list searches Sigla and Descrizione_Struttura.
    dbg_str->setTypeAheadColumns({QStringLiteral("Sigla"), QStringLiteral("Descrizione_Struttura")});
    dbg_occ_str = new DatasetGrid(QStringLiteral("dbg_occ_str"), dm->t_occ, DatasetGrid::Activation::ClickOrEnter,
                                  rooms);
    rooms->addWidget(dbg_str);
    rooms->addWidget(dbg_occ_str);
    auto *roomsLayout = new QVBoxLayout(p_occ_str);
    roomsLayout->addWidget(chk_esclusi_str = showExcluded(QStringLiteral("chk_esclusi_str"), p_occ_str));
    roomsLayout->addWidget(rooms, 1);
    addTab(p_occ_str, QStringLiteral("Occupazione Strutture"));
}

// The trainers and the lessons of the trainer last clicked.
void SlotListsTabs::buildTrainers()
{
    p_occ_doc = namedPage(QStringLiteral("p_occ_doc"), this);
    // The label only carries the oreContigueMarker pixmap and is hidden here. It is handed to
    // MarkedRowsHeader with the field "ore" and the value "S"; the tooltip says the symbol marks
    // trainers asking for consecutive hours.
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
    // Lists dm->t_ora_temp, the dataset SlotCandidates::mostraLezioni reopens.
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
    // Index 1 is the lessons panel; with the trainer grid left at its default factor, extra width
    // on resize goes mainly to the lessons.
    trainers->setStretchFactor(1, 2);
    auto *trainersLayout = new QVBoxLayout(p_occ_doc);
    trainersLayout->addWidget(chk_esclusi_doc = showExcluded(QStringLiteral("chk_esclusi_doc"), p_occ_doc));
    trainersLayout->addWidget(trainers, 1);
    addTab(p_occ_doc, QStringLiteral("Occupazione Docenti"));
}

void SlotListsTabs::connectPicks()
{
    // Course clicks are forwarded without the ExcludedCandidates check the three lists below go
    // through.
    connect(dbg_cor_ora, &DatasetGrid::rowClicked, this, &SlotListsTabs::courseClicked);
    // Each pair ties a pick list to the signal a valid click emits; picked is a pointer to a
    // signal member, emitted through this->*picked.
    for (auto [list, picked] : {std::pair{dbg_rud, &SlotListsTabs::distributionPicked},
                                std::pair{dbg_str, &SlotListsTabs::roomPicked},
                                std::pair{dbg_doc, &SlotListsTabs::trainerPicked}}) {
        // The bindings are copied into explicit captures because structured bindings cannot be
        // captured by name in C++17.
        connect(list, &DatasetGrid::rowClicked, this, [this, list = list, picked = picked] {
            // Clicks are checked with refuses and Enter with greyed; a row failing its check emits
            // nothing.
            if (!m_esclusi->refuses(list))
                emit(this->*picked)();
        });
        connect(list, &DatasetGrid::rowChosenWithEnter, this, [this, list = list] {
            if (!m_esclusi->greyed(list))
                emit pickChosenWithEnter();
        });
    }
    connect(m_esclusi, &ExcludedCandidates::switched, this, &SlotListsTabs::excludedSwitched);
    connect(sbt_filtra, &QPushButton::clicked, this, &SlotListsTabs::searchWanted);
    connect(btn_filtri_lim_mat, &QPushButton::clicked, this, &SlotListsTabs::allTrainersWanted);
    for (auto [combo, clear] : {std::pair{cmb_cerca_doc, sbt_pul_doc}, std::pair{cmb_cerca_mat, sbt_pul_mat}}) {
        // Choosing an item, or Enter after typing, runs the search.
        connect(combo, &QComboBox::textActivated, this, &SlotListsTabs::searchWanted);
        // Empties the combo both by index and by edit text, then runs the search at once, so the
        // list is rebuilt without that criterion.
        connect(clear, &QToolButton::clicked, this, [this, combo = combo] {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
            emit searchWanted();
        });
    }
    // lessonColour is asked per cell and reads t_doc's current row, which is why
    // showLessonsCaption updates the viewport to recolour the cells.
    dbg_ora_doc->setCellColour(lessonColour);
}

void SlotListsTabs::showCourses()
{
    // Unlike the other show methods, this one also makes its tab visible.
    setTabVisible(indexOf(p_cor_ora), true);
    setCurrentWidget(p_cor_ora);
}

void SlotListsTabs::showDistributions()
{
    setCurrentWidget(p_rud_ora);
}

void SlotListsTabs::showRooms()
{
    setCurrentWidget(p_occ_str);
}

void SlotListsTabs::showTrainers()
{
    setCurrentWidget(p_occ_doc);
}

DatasetGrid *SlotListsTabs::shownList() const
{
    // Any page other than the first three, the trainers page included, maps to dbg_doc.
    QWidget *page = currentWidget();
    if (page == p_cor_ora)
        return dbg_cor_ora;
    if (page == p_rud_ora)
        return dbg_rud;
    if (page == p_occ_str)
        return dbg_str;
    return dbg_doc;
}

void SlotListsTabs::focusShownList()
{
    DatasetGrid *list = shownList();
    list->setFocus(Qt::OtherFocusReason);
    // On a non-empty list with no current index, selects column 0 of the dataset's current row, or
    // of row 0 when that row is -1, so keyboard moves start from a row.
    if (list->dataset().recordCount() > 0 && !list->currentIndex().isValid())
        list->setCurrentIndex(list->model()->index(std::max(0, list->dataset().currentRow()), 0));
}

void SlotListsTabs::setCourseListEnabled(bool enabled)
{
    dbg_cor_ora->setEnabled(enabled);
}

QString SlotListsTabs::searchedTeacher() const
{
    return cmb_cerca_doc->currentText();
}

QString SlotListsTabs::searchedSubject() const
{
    return cmb_cerca_mat->currentText();
}

void SlotListsTabs::fillSearches(const QStringList &docenti, const QStringList &materie)
{
    // After refilling, both index -1 and empty edit text are set, so the editable combo shows
    // nothing chosen and currentText reads empty.
    for (auto [combo, items] : {std::pair{cmb_cerca_doc, docenti}, std::pair{cmb_cerca_mat, materie}}) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
}

void SlotListsTabs::clearSearches()
{
    // Only the typed text is cleared; the items stay, unlike in fillSearches.
    cmb_cerca_doc->setEditText(QString());
    cmb_cerca_mat->setEditText(QString());
}

void SlotListsTabs::distributionsListed(const QString &course, const QString &date)
{
    const fb::Rows &rows = dm->t_rud.rows();
    QList<QPair<int, int>> widths;
    // Widths go only to columns t_rud's rows have. For example, a result without "obiettivo" gets
    // width 200 for docente and descrizione_unita only.
    for (auto [column, width] : {std::pair{"docente", 200}, std::pair{"descrizione_unita", 200},
                                 std::pair{"obiettivo", 250}})
        if (rows.hasColumn(QLatin1String(column)))
            widths.append({rows.columnIndex(QLatin1String(column)), width});
    dbg_rud->setColumnWidths(widths);
    lbl_decorso->setText(course);
    lbl_ggora->setText(date);
}

void SlotListsTabs::clearDistributionsCaption()
{
    lbl_decorso->setText(kNoCourse);
    lbl_ggora->setText(kNoDate);
}

void SlotListsTabs::showMargins(Tdm &data, qint64 courseId, const QDate &today)
{
    rud_margini->show(data, courseId, today);
}

void SlotListsTabs::forgetMargins()
{
    rud_margini->forget();
}

void SlotListsTabs::showUnsavedHours(const QMap<qint64, int> &changes)
{
    rud_ore->setChanges(changes);
}

void SlotListsTabs::roomUnavailabilityListed()
{
    // Width 150 is set on Struttura only when t_occ has that field; otherwise the widths are left
    // as they were.
    if (dm->t_occ.hasField(QStringLiteral("Struttura")))
        dbg_occ_str->setColumnWidths({{dm->t_occ.rows().columnIndex(QStringLiteral("Struttura")), 150}});
}

void SlotListsTabs::showLessonsCaption(const QString &caption)
{
    lbl_occ_doc_ora->setText(caption);
    // Repaints so the cells are coloured again for the trainer now current.
    dbg_ora_doc->viewport()->update();
}

void SlotListsTabs::setHourWidth(int width)
{
    dbg_ora_doc->imposta_larghezze_ora(width);
}
