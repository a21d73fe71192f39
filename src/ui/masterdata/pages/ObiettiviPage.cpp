/*
 * Builds the objectives page: one mandatory text field bound to descr_ob, an alphabetical list,
 * and a delete that is refused while any distribution row in f13rip_ud still names the objective.
 */
#include "ObiettiviPage.h"

#include "Tdm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

ObiettiviPage::ObiettiviPage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_obiettivi"), QStringLiteral("obi"), QStringLiteral("f15obiettivi"),
                 dm->t_obi)
{
    edt_descr_ob = lineEdit(QStringLiteral("edt_descr_ob"), 1200, this);
    fields()->addWidget(new QLabel(QStringLiteral("Obiettivo"), this), 0, 0);
    fields()->addWidget(edt_descr_ob, 0, 1);

    bind(edt_descr_ob, QStringLiteral("Obiettivo"), QStringLiteral("descr_ob"), FieldKind::Text, true);
    setMandatory({edt_descr_ob});
    setLocate(QStringLiteral("Obiettivo"), edt_descr_ob);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima l'obiettivo da eliminare!"));
    // Checked before a delete, as its notice says; the query has a single placeholder and looks
    // only at id_obi in the distributions table.
    addUsageCheck(QStringLiteral("select * from f13rip_ud WHERE id_obi=?"),
                  QStringLiteral("Obiettivo non eliminabile in quanto già associato a qualche Ripartizione!"));
}

// The alias Obiettivo must stay equal to the name that the constructor binds and locates on, or
// the list row would not fill the field.
QString ObiettiviPage::listQuery()
{
    return QStringLiteral("select descr_ob AS Obiettivo, id from f15obiettivi ORDER BY Obiettivo");
}
