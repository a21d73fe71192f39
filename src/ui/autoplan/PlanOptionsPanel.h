#pragma once
// "Opzioni" of automatic planning: how long a lesson may be, one lesson a
// day per distribution, a trainer's hours a day, whether the saved days'
// free slots may be filled, and how long the search may take.

#include "PlanRequest.h"

#include <QGroupBox>

class QCheckBox;
class QSpinBox;

class PlanOptionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PlanOptionsPanel(QWidget *parent = nullptr);

    timetable::autoplan::PlanOptions options() const;
    // The seconds the search may take at most.
    int seconds() const;

private:
    QSpinBox *spn_lezione_min;
    QSpinBox *spn_lezione_max;
    QCheckBox *ckb_una_al_giorno;
    QSpinBox *spn_ore_formatore;
    QCheckBox *ckb_riempi_salvati;
    QSpinBox *spn_secondi;
};
