/*
 * An empty page widget, child of the tables form, named p_obiettivi.
 */
#include "ObiettiviPage.h"

#include "Tfrm_tabelle.h"

ObiettiviPage::ObiettiviPage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_obiettivi"));
}
