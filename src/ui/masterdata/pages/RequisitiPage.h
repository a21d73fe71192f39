#pragma once
// Prerequisites between distributions (f21requisiti). One distribution at
// a time is chosen in the right list (under lock 1); its prerequisites are
// the rows selected in the left list; "Salva" replaces the whole set.

#include "UnsavedEdits.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class DatasetGrid;
class QPushButton;
class QTableView;
class Tfrm_tabelle;

class RequisitiPage : public QWidget, public UnsavedEdits {
    Q_OBJECT
public:
    explicit RequisitiPage(Tfrm_tabelle *form);

    // What the menu entry does before the page is shown: both lists of
    // distributions, the stored pairs, "Salva" disabled until a choice.
    void apri();

    // A click, or a key moving the current row, on dbg_id_rud.
    void dbg_id_rudCellClick();
    // A click on a row of dbg_id_rud_lim: selected ↔ not selected.
    void toggle(int row);
    void btn_desel_reqClick(); // "Deseleziona tutto"
    void btn_salva_reqClick(); // "Salva"

    // Rows of t_rud2 selected as prerequisites, in list order.
    QList<int> selezionate() const;
    bool salvaAbilitato() const;

    // The rows selected differ from the chosen distribution's stored set.
    bool hasUnsavedEdits() const override;
    bool saveEdits() override;

private:
    Tfrm_tabelle *m_form;
    DatasetGrid *dbg_id_rud;
    QTableView *dbg_id_rud_lim;
    QPushButton *btn_salva_req;
    QVariant m_scelta;      // the chosen distribution's id
    QString m_siglaModulo;  // and its module's code
    QList<int> m_stored;    // the rows selected as the set was read or saved
};
