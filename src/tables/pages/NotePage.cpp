/*
 * An empty page widget, child of the tables form, named p_note.
 */
#include "NotePage.h"

#include "Tfrm_tabelle.h"

NotePage::NotePage(Tfrm_tabelle *form) : QWidget(form)
{
    setObjectName(QStringLiteral("p_note"));
}
