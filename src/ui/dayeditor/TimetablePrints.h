#pragma once
// The timetable on A4 (first ten slots) or A3 (all twelve) and the
// trainers' lesson list, of the days the page "Stampe" selects, each shown
// in the preview.

#include "TimetablePrintSettings.h"

#include <QObject>

class PrintChoices;
class QWidget;

class TimetablePrints : public QObject {
    Q_OBJECT
public:
    // The previews open over page.
    TimetablePrints(PrintChoices &choices, QWidget *page);

    void btn_stampa_a4Click();
    void btn_stampa_a3Click();
    void btn_stampa_docentiClick();

private:
    void stampaOrario(timetable::PrintFormat format);

    PrintChoices &m_choices;
    QWidget *m_page;
};
