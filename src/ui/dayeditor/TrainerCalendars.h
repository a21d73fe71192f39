#pragma once
// "Calendari formatori" of the page "Stampe": one iCalendar file per
// trainer (or for the trainer of the filter) with the lessons of the
// period of the filters (none: from today to the end of the active
// courses), in a folder the user chooses.

#include <QObject>
#include <QString>

class PrintChoices;

class TrainerCalendars : public QObject {
    Q_OBJECT
public:
    TrainerCalendars(PrintChoices &choices, QObject *parent);

    void btn_calendariClick();

private:
    PrintChoices &m_choices;
    QString m_cartellaCalendari; // the folder chosen last
};
