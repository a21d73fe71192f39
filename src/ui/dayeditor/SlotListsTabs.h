#pragma once
// The lists under the day editor, one tab each: the courses, the
// distributions that fit the current slot (with the search by teacher and
// by subject), the rooms with the unavailability of the room last clicked,
// and the trainers with the saved lessons of the trainer last clicked.
// Each slot list has its switch "Mostra anche gli esclusi"
// (ExcludedCandidates): a greyed row is refused before any pick.

#include <QMap>
#include <QTabWidget>

class DatasetGrid;
class DayListGrid;
class ExcludedCandidates;
class MarginColumn;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class Tdm;
class UnsavedHours;

class SlotListsTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit SlotListsTabs(QWidget *parent = nullptr);

    // --- the tab shown ---
    // The tab "Corso", made visible too.
    void showCourses();
    void showDistributions();
    void showRooms();
    void showTrainers();
    // The keyboard on the list of the tab shown, on the list's current row.
    void focusShownList();
    // The course list takes clicks (a course may be chosen) or not.
    void setCourseListEnabled(bool enabled);

    // --- distributions ---
    QString searchedTeacher() const;
    QString searchedSubject() const;
    void fillSearches(const QStringList &docenti, const QStringList &materie);
    void clearSearches();
    // The list just opened for a day of the course: its caption (course,
    // date) and its widest columns' widths.
    void distributionsListed(const QString &course, const QString &date);
    // The caption with no course and no date.
    void clearDistributionsCaption();
    // The column "Margine": the course's margins as of today, read again
    // only when needed; forgotten after a save, a delete, a course chosen.
    void showMargins(Tdm &dm, qint64 courseId, const QDate &today);
    void forgetMargins();
    // The hours the day on screen adds to each distribution (netChanges).
    void showUnsavedHours(const QMap<qint64, int> &changes);

    // --- rooms ---
    // The unavailability list of the room just clicked, opened.
    void roomUnavailabilityListed();

    // --- trainers ---
    void showLessonsCaption(const QString &caption);
    // imposta_larghezze_ora for the trainer's lessons.
    void setHourWidth(int width);

    // The switches "Mostra anche gli esclusi" and the statements they choose.
    ExcludedCandidates &excluded() const { return *m_esclusi; }

signals:
    void courseClicked();
    // A row clicked that the list does not refuse.
    void distributionPicked();
    void roomPicked();
    void trainerPicked();
    // Enter on a row of a slot list that is not greyed: on to the next field.
    void pickChosenWithEnter();
    // The search by teacher or subject chosen, typed or emptied.
    void searchWanted();
    // "Vedi tutti i formatori".
    void allTrainersWanted();
    // A switch "Mostra anche gli esclusi" turned.
    void excludedSwitched();

private:
    void buildCourses();
    void buildDistributions();
    void buildRooms();
    void buildTrainers();
    void connectPicks();
    // The grid of the page shown, for the keyboard.
    DatasetGrid *shownList() const;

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

    ExcludedCandidates *m_esclusi;
};
