/*
 * Refills a course combo box with the codes of active courses.
 */
#include "CourseFilters.h"

#include "Dataset.h"

#include <QComboBox>

void riempi_filtro_corsi(const Dataset &corsi, QComboBox *combo, bool tutti)
{
    combo->clear();
    if (tutti)
        combo->addItem(QStringLiteral("TUTTI"));
    const fb::Rows &rows = corsi.rows();
    if (rows.isEmpty())
        return;
    const int attivo = rows.columnIndex(QStringLiteral("attivo"));
    const int sigla = rows.columnIndex(QStringLiteral("Sigla_Corso"));
    // An empty list, or one missing either column, leaves the combo empty or holding only TUTTI.
    if (attivo < 0 || sigla < 0)
        return;
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, attivo).toString() == QLatin1String("S"))
            combo->addItem(rows.value(r, sigla).toString());
}
