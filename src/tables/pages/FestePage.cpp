/*
 * An empty page widget, child of the tables form, named p_feste.
 */
#include "FestePage.h"

#include "Tfrm_tabelle.h"

FestePage::FestePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_feste"));
}
