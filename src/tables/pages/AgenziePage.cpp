/*
 * An empty page widget, child of the tables form, named p_agenzie.
 */
#include "AgenziePage.h"

#include "Tfrm_tabelle.h"

AgenziePage::AgenziePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_agenzie"));
}
