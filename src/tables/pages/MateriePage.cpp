/*
 * An empty page widget, child of the tables form, named p_materie.
 */
#include "MateriePage.h"

#include "Tfrm_tabelle.h"

MateriePage::MateriePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_materie"));
}
