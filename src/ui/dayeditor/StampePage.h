#pragma once
// The page "Stampe" of the timetable form: the filters that choose which
// saved days the prints show ("FILTRA ORARIO PER:"), the note printed at
// the foot of the pages, the print options, the headings and the logos,
// and the print buttons. Picking a filter value does not apply it: the
// filters are applied by "Pulisci Filtri" (after emptying them) and by
// every print, which runs "Avvia Filtri" first.

#include "RoomUsageRows.h"
#include "SceltaStampa.h"
#include "TimetableDay.h"
#include "TimetablePrintSettings.h"

#include <QWidget>

class DatasetGrid;
class DayListGrid;
class HeadingSheet;
class LogoSheet;
class MaskedDateEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class StampePage : public QWidget {
    Q_OBJECT
public:
    explicit StampePage(QWidget *parent = nullptr);

    // The hour-column width of the timetable list (pixels).
    void imposta_larghezze_ora(int w);
    // What the form reads each time it is shown: the organisation's heading,
    // the stored secondary heading and the logos.
    void allaComparsa();

    // --- filters ---
    // "Avvia Filtri": the timetable list narrowed by the filters. False when
    // the dates are refused (the list then keeps its rows): a print stops.
    bool avviaFiltri();
    void btn_pul_filtriClick();
    void SMDBGrid5CellClick(); // course
    void SMDBGrid2CellClick(); // trainer
    void SMDBGrid3CellClick(); // room
    void SpeedButton3Click();  // no course
    void SpeedButton1Click();  // no trainer
    void SpeedButton2Click();  // no room
    // The filters set to a course and the week (Monday to Saturday) of a
    // date, and applied; an invalid date leaves the dates as they are.
    void filtraGiorno(qint64 courseId, const QDate &date);

    // --- the note ---
    void SMDBGrid1CellClick();
    void SpeedButton4Click(); // "Pulisci campo"
    void SpeedButton5Click(); // "Salva la nota in tabella"

    void rdb_ageClick();

    // What the timetable prints take from the page. A checked logo that
    // cannot be loaded leaves the reason in *errore (the print must stop).
    // Ordered by course, the rows alternate their background by course
    // (the print turns that into a page per course when the user asks).
    timetable::TimetablePrintSettings impostazioniStampa(QString *errore = nullptr) const;
    const QString &intestazione_ente() const { return m_intestazioneEnte; }

    // --- the timetable prints and the trainers' lesson list ---
    void btn_stampa_a4Click();
    void btn_stampa_a3Click();
    void btn_stampa_docentiClick();

    // --- the room-usage documents ---
    void btn_riep_struttureClick();
    void btn_riep_strutture_detClick();

    // --- the trainers' calendar files ---
    // "Calendari formatori": one iCalendar file per trainer (or for the
    // trainer of the filter) with the lessons of the period, in a folder
    // the user chooses.
    void btn_calendariClick();

signals:
    void chiudi();

private:
    QGroupBox *buildFilters();
    QGroupBox *buildNote();
    QWidget *buildOptions();
    QWidget *buildPrintButtons();
    QTabWidget *buildSheets();
    // Tab through the filters in order; each filter's list opened from its field.
    void impostaTastiera();
    void showSheet(QWidget *sheet);
    // The filters as chosen; with the options, headings and logos too.
    timetable::SceltaStampa sceltaFiltri() const;
    timetable::SceltaStampa sceltaStampa(QString *errore) const;
    void riepilogoStrutture(timetable::RoomUsageKind kind);
    void stampaOrario(timetable::PrintFormat format);
    // The id a hidden label holds (none when empty).
    static timetable::Id idDi(const QLabel *label);

    QString m_intestazioneEnte;
    int m_larghezzaOra = 0;
    // What the picked filters carry besides their shown texts.
    QString m_siglaCorso;
    QString m_figuraDoc;

    MaskedDateEdit *mke_data_dal, *mke_data_al;
    QLineEdit *edt_cor_sta, *edt_doc_sta, *edt_str_sta;
    QLabel *lbl_id_cor_sta, *lbl_id_doc_sta, *lbl_id_str_sta;
    QToolButton *SpeedButton3, *SpeedButton1, *SpeedButton2;
    QComboBox *cmb_ordine_sta;
    QPushButton *btn_pul_filtri, *btn_avvia_filtri;

    QPlainTextEdit *memo_note;
    QToolButton *SpeedButton4, *SpeedButton5;

    QRadioButton *rdb_doc_si, *rdb_doc_no, *rdb_ente, *rdb_age, *rdb_week_si, *rdb_week_no;
    QPushButton *btn_loghi, *btn_chiudi;
    QPushButton *btn_stampa_a4, *btn_stampa_a3, *btn_stampa_docenti, *btn_riep_strutture, *btn_riep_strutture_det;
    QPushButton *btn_calendari;
    QString m_cartellaCalendari; // the folder chosen last

    QTabWidget *pgc_sta;
    QWidget *p_cor_sta, *p_doc_sta, *p_str_sta, *p_note_sta;
    DatasetGrid *SMDBGrid5, *SMDBGrid2, *SMDBGrid3, *SMDBGrid1;
    HeadingSheet *p_age_sta;
    LogoSheet *p_loghi_sta;

    DayListGrid *dbg_orario;
};
