/*
 * An empty page widget, child of the tables form, named p_ente.
 */
#include "EntePage.h"

#include "Tfrm_tabelle.h"

EntePage::EntePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_ente"));
}
