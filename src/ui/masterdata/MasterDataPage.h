#pragma once
// A page of the master-data form: the record pattern, with the form's own
// services (the search panel, the code changed by the last save, the check
// of the lessons a change breaks).

#include "RecordPage.h"

class Tfrm_tabelle;

class MasterDataPage : public RecordPage {
    Q_OBJECT
public:
    MasterDataPage(Tfrm_tabelle *form, const QString &pageName, const QString &shortName, const QString &table,
                   Dataset &dataset, QWidget *parent = nullptr);

    Tfrm_tabelle *form() const { return m_tabelle; }

private:
    Tfrm_tabelle *m_tabelle;
};
