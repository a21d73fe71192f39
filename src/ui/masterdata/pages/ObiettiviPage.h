#pragma once
// Learning objectives (f15obiettivi), used by teaching units and
// distributions.

#include "MasterDataPage.h"

class QLineEdit;

class ObiettiviPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit ObiettiviPage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_obi"); }

private:
    QLineEdit *edt_descr_ob;
};
