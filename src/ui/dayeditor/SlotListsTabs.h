#pragma once
// The lists under the day editor, one tab each: the courses, the
// distributions that fit the current slot (with the search by teacher and
// by subject), the rooms with the unavailability of the room last clicked,
// and the trainers with the saved lessons of the trainer last clicked.
// Each list has its switch "Mostra anche gli esclusi" (ExcludedCandidates).

#include <QTabWidget>

class DatasetGrid;
class DayListGrid;
class MarginColumn;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class UnsavedHours;

class SlotListsTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit SlotListsTabs(QWidget *parent = nullptr);

    QWidget *p_cor_ora, *p_rud_ora, *p_occ_str, *p_occ_doc;
    DatasetGrid *dbg_cor_ora;

    DatasetGrid *dbg_rud;
    MarginColumn *rud_margini; // t_rud with the column "Margine"
    UnsavedHours *rud_ore;     // the list's model: the margins, the hours counting the day on screen
    QLabel *lbl_ggora, *lbl_decorso;
    QComboBox *cmb_cerca_doc, *cmb_cerca_mat;
    QToolButton *sbt_pul_doc, *sbt_pul_mat;
    QPushButton *sbt_filtra;
    QCheckBox *chk_esclusi_rud;

    DatasetGrid *dbg_str, *dbg_occ_str;
    QCheckBox *chk_esclusi_str;

    DatasetGrid *dbg_doc;
    DayListGrid *dbg_ora_doc;
    QLabel *lbl_occ_doc_ora;
    QPushButton *btn_filtri_lim_mat;
    QLabel *img;
    QCheckBox *chk_esclusi_doc;

    // The grid of the page shown, for the keyboard.
    DatasetGrid *shownList() const;
};
