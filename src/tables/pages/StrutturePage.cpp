/*
 * An empty page widget, child of the tables form, named p_strutture.
 */
#include "StrutturePage.h"

#include "Tfrm_tabelle.h"

StrutturePage::StrutturePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_strutture"));
}
