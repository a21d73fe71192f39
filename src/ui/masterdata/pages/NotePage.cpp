/*
 * Builds the stock-notes page on the shared master-data pattern. It has one mandatory text field,
 * nota, which is both the column shown and located in the list and the one written, and its list
 * comes from the shared notes query.
 */
#include "NotePage.h"

#include "SharedQueries.h"
#include "Tdm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

NotePage::NotePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_note"), QStringLiteral("note"), QStringLiteral("f19note"), dm->t_note)
{
    edt_nota = lineEdit(QStringLiteral("edt_nota"), 380, this);
    fields()->addWidget(new QLabel(QStringLiteral("Nota"), this), 0, 0);
    fields()->addWidget(edt_nota, 0, 1);

    // The same name, nota, is used for the list column and for the f19note column, so the list row
    // and the table row fill the field alike.
    bind(edt_nota, QStringLiteral("nota"), QStringLiteral("nota"), FieldKind::Text, true);
    setMandatory({edt_nota});
    setLocate(QStringLiteral("nota"), edt_nota);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la nota da eliminare!"));
}

// Static, so the list text is available without a page; listText returns this same text.
QString NotePage::listQuery()
{
    return SharedQueries::notes();
}
