#pragma once
// Holidays (f10festivi): a day and a month, true in every year; the date
// checks refuse them. The day must exist in the month (29/02 does).

#include "MasterDataPage.h"

class QComboBox;
class QLineEdit;

class FestePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit FestePage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_fes"); }

protected:
    bool checks() override;
    // The saved lessons that fall on the holiday are shown.
    void afterSave(bool wasEditing) override;

private:
    QComboBox *cmb_ggfest;
    QComboBox *cmb_mmfest;
    QLineEdit *edt_descr_fest;
};
