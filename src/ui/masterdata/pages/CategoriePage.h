/*
 * Declares the category page; its list query is static, so it can be read without a page instance.
 */
#pragma once
// Subject categories (f05cat_materie).

#include "MasterDataPage.h"

class QLineEdit;

class CategoriePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit CategoriePage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }

protected:
    bool checks() override;

private:
    QLineEdit *edt_descr_cat;
};
