/*
 * A record page that keeps its master-data form, for the form's services.
 */
#include "MasterDataPage.h"

#include "Tfrm_tabelle.h"

MasterDataPage::MasterDataPage(Tfrm_tabelle *form, const QString &pageName, const QString &shortName,
                               const QString &table, Dataset &dataset, QWidget *parent)
    : RecordPage(form, pageName, shortName, table, dataset, parent), m_tabelle(form)
{
}
