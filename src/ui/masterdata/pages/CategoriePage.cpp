/*
 * Edits subject categories on the shared master-data page. It has one mandatory description field,
 * stored in descr_cat and also used to locate rows, and a list sorted by that description.
 * Deleting a category is refused while any row of f04materie still refers to it through id_cat.
 */
#include "CategoriePage.h"

#include "FieldValues.h"
#include "Tdm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CategoriePage::CategoriePage(Tfrm_tabelle *form)
    : MasterDataPage(form, QStringLiteral("p_categorie"), QStringLiteral("cat"), QStringLiteral("f05cat_materie"),
                 dm->t_cat)
{
    edt_descr_cat = lineEdit(QStringLiteral("edt_descr_cat"), 60, this);
    fields()->addWidget(new QLabel(QStringLiteral("Categoria"), this), 0, 0);
    fields()->addWidget(edt_descr_cat, 0, 1);

    bind(edt_descr_cat, QStringLiteral("Categoria"), QStringLiteral("descr_cat"), FieldKind::Text, true);
    setMandatory({edt_descr_cat});
    setLocate(QStringLiteral("Categoria"), edt_descr_cat);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima la categoria da eliminare!"));
    addUsageCheck(QStringLiteral("select * from f04materie WHERE id_cat=?"),
                  QStringLiteral("Categoria non eliminabile in quanto già associata a qualche materia!"));
}

QString CategoriePage::listQuery()
{
    return QStringLiteral("select descr_cat AS Categoria, ID from f05cat_materie ORDER BY Categoria");
}

bool CategoriePage::checks()
{
    // Both sides are lowercased, so a name that differs only in case, such as "Storia" against
    // "storia", counts as existing. The result is negated, so checks() passes only when
    // refuseDuplicate did not refuse.
    return !refuseDuplicate(QStringLiteral("select id, descr_cat from f05cat_materie WHERE lower(descr_cat)=?"),
                            {edt_descr_cat->text().toLower()}, QStringLiteral("Categoria già esistente!"));
}
