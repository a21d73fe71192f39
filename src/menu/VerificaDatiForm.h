#pragma once
// "Verifica dati": the integrity check's findings in a grid (Tipo,
// Descrizione) with a count per kind, printable as a list. It only reads:
// the counters are repaired by the administrator's tool.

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

private:
    QTableWidget *dbg_verifica;
    QLabel *lbl_conteggi;
    QPushButton *btn_stampa;
    QPushButton *btn_chiudi;
    QList<integrity::Finding> m_findings;
};
