#pragma once
// The page "Stampe" of the timetable form: the filters that choose which
// saved days the prints show ("FILTRA ORARIO PER:"), the print options,
// the note printed at the foot of the pages, the print buttons, and the
// sheets the filters, headings, notes and logos are picked on. Each is an
// object of its own; the page wires them and narrows the timetable list.
// Picking a filter value does not apply it: the filters are applied by
// "Pulisci Filtri" (after emptying them) and by every print, which runs
// "Avvia Filtri" first.

#include "PrintChoices.h"
#include "TimetablePrintSettings.h"

#include <QWidget>

class DayListGrid;
class PrintButtons;
class PrintFilters;
class PrintNote;
class PrintOptions;
class PrintSheets;

class StampePage : public QWidget, public PrintChoices {
    Q_OBJECT
public:
    explicit StampePage(QWidget *parent = nullptr);

    // The hour-column width of the timetable list (pixels).
    void imposta_larghezze_ora(int w);
    // What the form reads each time it is shown: the organisation's heading,
    // the stored secondary heading and the logos.
    void allaComparsa();

    bool avviaFiltri() override;
    void btn_pul_filtriClick();
    // The filters set to a course and the week (Monday to Saturday) of a
    // date, and applied; an invalid date leaves the dates as they are.
    void filtraGiorno(qint64 courseId, const QDate &date);
    // The filters set to a course and a period, and applied.
    void filtraPeriodo(qint64 courseId, const QDate &from, const QDate &to);

    timetable::SceltaStampa sceltaFiltri() const override;
    timetable::SceltaStampa sceltaStampa(QString *errore) const override;
    // What the timetable prints take from the page. A checked logo that
    // cannot be loaded leaves the reason in *errore (the print must stop).
    // Ordered by course, the rows alternate their background by course
    // (the print turns that into a page per course when the user asks).
    timetable::TimetablePrintSettings impostazioniStampa(QString *errore = nullptr) const;
    const QString &intestazione_ente() const { return m_intestazioneEnte; }

signals:
    void chiudi();

private:
    void collega();
    // Tab through the filters, the options, the note and the buttons in
    // the order they are read, never into the pick sheets.
    void impostaTastiera();
    // The course filter set to the course (when the course list has it).
    void scegliCorso(qint64 courseId);

    QString m_intestazioneEnte;
    int m_larghezzaOra = 0;

    PrintFilters *m_filtri;
    PrintOptions *m_opzioni;
    PrintNote *m_nota;
    PrintButtons *m_pulsanti;
    PrintSheets *m_schede;
    DayListGrid *dbg_orario;
};
