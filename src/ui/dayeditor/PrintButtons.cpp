/*
 * Builds the seven buttons of the page "Stampe" as children of this widget and lays them out in a
 * two-column grid. The Tab order returned by ordineTab reads the grid row by row, left to right.
 */
#include "PrintButtons.h"

#include "PageWidgets.h"

#include <QGridLayout>
#include <QPushButton>

// The members are const pointers, so each button is made in the initialiser list, with this widget
// as its parent.
PrintButtons::PrintButtons(QWidget *parent)
    : QWidget(parent),
      btn_stampa_a4(pushButton(QStringLiteral("btn_stampa_a4"),
                               QStringLiteral("Stampa ORARIO formato A4 (solo prime 10 ore)"), this)),
      btn_stampa_a3(pushButton(QStringLiteral("btn_stampa_a3"), QStringLiteral("Stampa ORARIO formato A3 (tutte le ore)"),
                               this)),
      btn_stampa_docenti(pushButton(QStringLiteral("btn_stampa_docenti"),
                                    QStringLiteral("Stampa orario dettagliato docenti"), this)),
      btn_riep_strutture(pushButton(QStringLiteral("btn_riep_strutture"),
                                    QStringLiteral("Riepilogo generico ore di utilizzo Strutture"), this)),
      btn_riep_strutture_det(pushButton(QStringLiteral("btn_riep_strutture_det"),
                                        QStringLiteral("Riepilogo dettagliato ore di utilizzo Strutture"), this)),
      btn_calendari(pushButton(QStringLiteral("btn_calendari"), QStringLiteral("Calendari formatori"), this)),
      btn_chiudi(pushButton(QStringLiteral("AdvGlowButton2"), QStringLiteral("Chiudi"), this))
{
    auto *layout = new QGridLayout(this);
    // No margins: the grid fills the widget edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(btn_stampa_a4, 0, 0);
    layout->addWidget(btn_stampa_a3, 0, 1);
    layout->addWidget(btn_stampa_docenti, 1, 0);
    // "Chiudi" sits beside the trainers' print, at row 1, column 1.
    layout->addWidget(btn_chiudi, 1, 1);
    layout->addWidget(btn_riep_strutture, 2, 0);
    layout->addWidget(btn_riep_strutture_det, 2, 1);
    // The calendars are alone on the last row; its column 1 stays empty.
    layout->addWidget(btn_calendari, 3, 0);
}

// Matches the grid's reading order, so moving a button in the grid means moving it here too.
QList<QWidget *> PrintButtons::ordineTab() const
{
    return {btn_stampa_a4,      btn_stampa_a3,          btn_stampa_docenti, btn_chiudi,
            btn_riep_strutture, btn_riep_strutture_det, btn_calendari};
}
