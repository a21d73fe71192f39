#pragma once
// The buttons of the page "Stampe": the timetable on A4 and A3, the
// trainers' lesson list, the two room-usage documents, the trainers'
// calendar files, and "Chiudi".

#include <QWidget>

class QPushButton;

class PrintButtons : public QWidget {
    Q_OBJECT
public:
    explicit PrintButtons(QWidget *parent = nullptr);

    // The buttons in the order Tab goes through them.
    QList<QWidget *> ordineTab() const;

    QPushButton *const btn_stampa_a4, *const btn_stampa_a3, *const btn_stampa_docenti;
    QPushButton *const btn_riep_strutture, *const btn_riep_strutture_det;
    QPushButton *const btn_calendari;
    QPushButton *const btn_chiudi;
};
