#pragma once
// Agencies (f06agenzie): the organisations that commission or run the
// courses, with their logo copied into the program's logo folder.

#include "MasterDataPage.h"

class QLineEdit;

class AgenziePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit AgenziePage(Tfrm_tabelle *form);

    static QString listQuery();
    // The agencies as the pick sheets of other pages list them.
    static QString pickListQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_age"); }
    static const QString kLogoFilter;

    // The logo button: picks a picture, copies it into the logo folder
    // (an existing file of that name is kept) and shows the copy's path.
    void SpeedButton23Click();

private:
    QLineEdit *edt_logo_age;
};
