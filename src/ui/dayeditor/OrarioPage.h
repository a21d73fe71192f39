#pragma once
// The page "Orario" of the timetable form: the day editor. The user picks
// a course and a date, fills the twelve slots from the lists below (which
// offer only what fits the slot), saves the day, or opens a saved day from
// the list — under the row lock — to change or delete it.
//
// The page keeps the day being edited as a plain value (timetable::Day);
// its save, its delete and the statements of the lists live in the
// timetable's core units, which know no widgets.

#include "Rows.h"
#include "SlotTable.h"
#include "TimetableDay.h"
#include "UnsavedDayGuard.h"

#include <QWidget>

class DayListGrid;
class ExcludedCandidates;
class MaskedDateEdit;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SlotListsTabs;

namespace timetable {
struct MissingData;
struct SlotContext;
enum class SlotList;
}

class OrarioPage : public QWidget {
    Q_OBJECT
public:
    explicit OrarioPage(QWidget *parent = nullptr);

    // What the menu's "Consultazione Orario" does once the form's lists are
    // ready: the page emptied, all courses listed, the course filter filled.
    void apri();

    // Puts the organisation's slot times and hour-column width in place.
    void impostaOrari(const QStringList &times, const QString &hourWidth);
    void riempiRicerche(const QStringList &docenti, const QStringList &materie);
    void imposta_larghezze_ora();

    // --- the course and the date ---
    void dbg_cor_oraCellClick();
    void SpeedButton29Click();
    void sbt_pul_cor_oraClick();
    void mke_data_oraExit();
    void mke_data_oraChange();
    void btn_ult_dataClick();
    // "Prossimo giorno libero": the first working day without a saved day
    // of the course, after the date on screen (or the day just saved), else
    // from the course's start.
    void btn_giorno_liberoClick();
    void sbt_dataDownClick();
    void sbt_dataUpClick();
    void cmb_filtro_corso_oraChange();

    // --- saved days ---
    void dbg_oraClickCell();
    // Opens the saved day with that id as a click on it in the list does
    // (under lock 1); a day no longer listed gives the notice of a day gone.
    void apriGiorno(qint64 dayId);
    void btn_pul_oraClick();
    // The click on a slot's header: the slot emptied.
    void svuotaOra(int slot);

    // --- slots and their lists ---
    void entraCampo(int slot, SlotField kind);
    void dbg_rudCellClick();
    void dbg_strCellClick();
    void dbg_docCellClick();
    void Label40Click();
    void Label41Click();
    void sbt_filtraClick();
    void btn_filtri_lim_matClick();

    // --- save and delete ---
    void btn_salva_oraClick();
    // Ctrl+S: the day saved, then the next working day ready as a new day
    // of the same course, the keyboard on its first slot.
    void salvaEAvanti();
    void btn_del_occClick();

    // --- copies of days (OrarioCopy.cpp) ---
    // "Copia giorno…": the day on screen saved again at a date asked for.
    void btn_copia_giornoClick();
    // "Sposta giorno…": the open day saved at a date asked for instead of its own.
    void btn_sposta_giornoClick();
    // "Copia settimana…": the course's saved days of the week on screen
    // copied to the week asked for (a week later, unless changed).
    void btn_copia_settimanaClick();

    // The day as the page holds it (slot times as typed).
    timetable::Day giornata() const;
    bool inModifica() const { return !m_day.isNew(); }
    // Before the day on screen is dropped: true when it holds no edits, or
    // the user had them saved (and the save went through) or dropped; false
    // when the user stays with them.
    bool lasciaGiorno();

signals:
    void chiudi();
    // "Vai alle stampe".
    void vaiAlleStampe();

private:
    void buildCoursePanel(QWidget *panel);
    void buildDayPanel(QWidget *panel);
    void connectLists();
    void connectDayNavigation();

    void caricaGiorno(const fb::Rows &stored);
    // Opens the saved day with that id under lock 1, the list's cursor on it.
    void apriGiornoSalvato(const QVariant &id);
    // The day the course already has on the date typed: offered to open.
    void offriGiornoSalvato(qint64 dayId);
    // The save behind "Salva", Ctrl+S and the question on unsaved edits;
    // true when the day was written (the form is then ready for a new day).
    bool salvaGiorno(bool confirm);
    // The edits dropped: the day as opened, or a new day with empty slots.
    void scartaModifiche();
    // Where the searches for a next date start: the date on screen, else
    // the day last saved here for the same course.
    QDate dataDiRiferimento() const;
    void scegliCorso();
    void setCourseFields(const QString &sigla, const QString &descr);
    bool verificaDataCorso(const QString &date);
    void setDate(const QDate &date);
    void showWeekday();
    void stepDay(int direction);
    void setEditingLocked(bool locked);
    void setMode(bool modifica);
    void showSlot(int slot);

    bool verifica_corso_data();
    // Puts the keyboard on the field a refused save found missing.
    void mostraMancante(const timetable::MissingData &missing);
    timetable::SlotContext slotContext(int slot) const;
    void elenca(int slot, SlotField kind);
    void elenca_ripartizioni(int slot);
    void elenca_strutture(int slot);
    void elenca_tutor(int slot);
    void elenca_codocenti(int slot);
    void mostraLezioni(qint64 trainerId, const QString &cognome, const QString &nome);
    void elencaDiNuovo();
    void rileggiElenchi();
    void focusList();

    // Blocks of slots and proposals (OrarioBlock.cpp).
    QList<int> oreDaRiempire(SlotField kind, timetable::SlotList list, qint64 id);
    void proponi(const QList<int> &filled);
    qint64 tutoreDaMostrare(int slot);
    void aggiornaOreResidue();

    // Copies of days (OrarioCopy.cpp).
    void addDayCopyButtons(QGridLayout *buttons);
    bool giornoAncoraTenuto();
    void dopoCopia(const QDate &date);

    // The course's and the open day's ids and the slots' contents; the
    // date, its weekday, the course code and the slot times are the fields'
    // (giornata() puts them together).
    timetable::Day m_day;
    timetable::Id id_corso_scelto;
    qint64 ultima_rud_scelta = 0;
    qint64 ultimo_tutor_scelto = 0;
    qint64 ultima_struttura_scelta = 0;
    UnsavedDayGuard m_aperto; // the day as opened, against which edits are measured
    struct SavedDate {
        qint64 courseId;
        QDate date;
    };
    std::optional<SavedDate> m_ultimoSalvato;

    QLineEdit *edt_sigla_cso_ora, *edt_decso_ora, *edt_age1_ora, *edt_age2_ora;
    QLabel *lbl_id_cor_ora;
    QToolButton *sbt_cor, *sbt_pul_cor_ora;
    MaskedDateEdit *mke_data_ora;
    QLabel *lbl_gg_data, *lbl_test_data, *lbl_sm_ora, *lbl_id_ora, *lbl_larghezza_ora;
    QToolButton *sbt_data_down, *sbt_data_up;
    QPushButton *btn_ult_data, *btn_giorno_libero, *btn_salva_ora, *btn_del_occ, *btn_pul_ora, *btn_stampe, *btn_chiudi;
    QPushButton *btn_copia_giorno, *btn_sposta_giorno, *btn_copia_settimana;
    QComboBox *cmb_filtro_corso_ora;
    SlotTable *m_slots;
    DayListGrid *dbg_ora;
    SlotListsTabs *pgc_tab_ora;
    ExcludedCandidates *m_esclusi;
};
