/*
 * Runs the integrity check and shows what it found: verifica fills the two-column grid and the
 * count label from integrity::checkIntegrity and keeps the findings in m_findings. Printing and
 * repair both depend on that list: printing sends it row by row, and repair is enabled only when
 * it holds a Counters finding. After a successful repair the check runs again, so the grid shows
 * the state just written. Database errors arrive as fb::Error and are shown in a notice.
 */
#include "VerificaDatiForm.h"

#include "CounterRepair.h"
#include "FbError.h"
#include "IntegrityCheck.h"
#include "ListPrint.h"
#include "Tdm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

VerificaDatiForm::VerificaDatiForm(QWidget *parent) : WorkForm(parent)
{
    setObjectName(QStringLiteral("frm_verifica_dati"));
    setWindowTitle(QStringLiteral("Verifica dati"));
    dbg_verifica = new QTableWidget(0, 2, this);
    dbg_verifica->setObjectName(QStringLiteral("dbg_verifica"));
    dbg_verifica->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Descrizione")});
    dbg_verifica->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbg_verifica->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_verifica->setWordWrap(true);
    dbg_verifica->verticalHeader()->hide();
    // rows as tall as their wrapped text at the grid's present width
    dbg_verifica->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The type column fits its text and the description takes the rest of the width, where its
    // text wraps.
    dbg_verifica->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    dbg_verifica->horizontalHeader()->setStretchLastSection(true);
    lbl_conteggi = new QLabel(this);
    lbl_conteggi->setObjectName(QStringLiteral("lbl_conteggi"));
    lbl_conteggi->setWordWrap(true);
    btn_stampa = new QPushButton(QStringLiteral("Stampa"), this);
    btn_stampa->setObjectName(QStringLiteral("btn_stampa"));
    btn_ripara = new QPushButton(QStringLiteral("Ricalcola contatori"), this);
    btn_ripara->setObjectName(QStringLiteral("btn_ripara"));
    btn_ripara->setToolTip(QStringLiteral("Ricalcola le ore assegnate e da assegnare delle ripartizioni dall'orario "
                                          "salvato; nient'altro viene modificato"));
    btn_chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btn_chiudi->setObjectName(QStringLiteral("btn_chiudi"));
    connect(btn_stampa, &QPushButton::clicked, this, &VerificaDatiForm::btn_stampaClick);
    connect(btn_ripara, &QPushButton::clicked, this, &VerificaDatiForm::btn_riparaClick);
    connect(btn_chiudi, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lbl_conteggi, 1);
    buttons->addWidget(btn_ripara);
    buttons->addWidget(btn_stampa);
    buttons->addWidget(btn_chiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dbg_verifica, 1);
    layout->addLayout(buttons);
}

void VerificaDatiForm::verifica()
{
    // Cleared first, so a check that throws leaves the list empty, and the grid, count and buttons
    // are reset instead of still showing the previous run.
    m_findings.clear();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        m_findings = integrity::checkIntegrity(*dm);
    } catch (const fb::Error &e) {
        failure = e.text();
    }
    // Restored before any notice, so the message is not shown under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    dbg_verifica->setRowCount(int(m_findings.size()));
    for (int r = 0; r < m_findings.size(); ++r) {
        dbg_verifica->setItem(r, 0, new QTableWidgetItem(integrity::kindName(m_findings[r].kind)));
        dbg_verifica->setItem(r, 1, new QTableWidgetItem(m_findings[r].text));
    }
    QString counts = integrity::countLines(m_findings).join(QStringLiteral(" - "));
    // With no findings, this text is added to whatever countLines gives for an empty list.
    if (m_findings.isEmpty())
        counts += QStringLiteral(" - Nessun problema trovato.");
    // After a failure the label is left blank instead of showing counts.
    lbl_conteggi->setText(failure.isEmpty() ? counts : QString());
    // Both buttons follow the findings: with none there is nothing to print, and repair needs at
    // least one Counters finding.
    btn_stampa->setEnabled(!m_findings.isEmpty());
    btn_ripara->setEnabled(std::any_of(m_findings.cbegin(), m_findings.cend(), [](const integrity::Finding &f) {
        return f.kind == integrity::Kind::Counters;
    }));
    if (!failure.isEmpty())
        dm->messaggio(QStringLiteral("Verifica non riuscita:\r") + failure);
}

void VerificaDatiForm::btn_stampaClick()
{
    // Also covers a direct call with no findings, which the button state alone does not prevent.
    if (m_findings.isEmpty())
        return;
    QList<QVariantList> rows;
    for (const integrity::Finding &f : m_findings)
        rows.append({integrity::kindName(f.kind), f.text});
    // Each column entry gives a heading, a field name and a relative width, so the description
    // gets five parts of the width to the type's one; the label's counts are passed as the last
    // argument.
    stampaRighe(this, QStringLiteral("Verifica dati"), QStringLiteral("VERIFICA DATI"),
                {{QStringLiteral("Tipo"), QStringLiteral("tipo"), 1},
                 {QStringLiteral("Descrizione"), QStringLiteral("descrizione"), 5}},
                rows, lbl_conteggi->text());
}

void VerificaDatiForm::btn_riparaClick()
{
    // Any answer other than "S" cancels, and No is the default answer offered.
    if (dm->chiedi(QStringLiteral("Ricalcolare dall'orario salvato le ore assegnate e da assegnare delle ripartizioni "
                                  "con i contatori errati?"),
                   DefaultAnswer::No)
        != QLatin1String("S"))
        return;
    integrity::RepairOutcome outcome;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        outcome = integrity::repairCounters(*dm);
    } catch (const fb::Error &e) {
        // On this path too the cursor is restored before the notice.
        QGuiApplication::restoreOverrideCursor();
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    // A refusal from repairCounters is shown as it is, and the grid is not refreshed.
    if (outcome.refusal) {
        dm->messaggio(*outcome.refusal);
        return;
    }
    // Reports the number of changes, then one line per change: three changes give "Contatori
    // corretti: 3" followed by the three lines.
    dm->messaggio(QStringLiteral("Contatori corretti: %1").arg(outcome.changes.size())
                  + (outcome.changes.isEmpty() ? QString() : QStringLiteral("\r") + outcome.changes.join(QStringLiteral("\r"))));
    // Runs the check again so the grid and buttons show the repaired state.
    verifica();
}
