#pragma once
// "Verifica dati": the integrity check's findings in a grid (Tipo,
// Descrizione) with a count per kind, printable as a list. The only thing
// it mends, on request, is the distributions' hour counters (recomputed
// from the saved timetable, as the administrator's tool does).

#include "Finding.h"
#include "WorkForm.h"

class QLabel;
class QPushButton;
class QTableWidget;

class VerificaDatiForm : public WorkForm {
    Q_OBJECT
public:
    explicit VerificaDatiForm(QWidget *parent = nullptr);

    // Runs the check and shows what it found; a failure is reported in a
    // notice and leaves the list empty.
    void verifica();
    const QList<integrity::Finding> &findings() const { return m_findings; }

    void btn_stampaClick();
    void btn_riparaClick();

private:
    QTableWidget *dbg_verifica;
    QLabel *lbl_conteggi;
    QPushButton *btn_stampa;
    QPushButton *btn_ripara;
    QPushButton *btn_chiudi;
    QList<integrity::Finding> m_findings;
};
