/*
 * An empty page widget, child of the tables form, named p_doc.
 */
#include "DocentiPage.h"

#include "Tfrm_tabelle.h"

DocentiPage::DocentiPage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_doc"));
}
