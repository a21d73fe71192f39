/*
 * Declares the notes page: one text field, a static list query reused by listText, and its clear
 * button's name.
 */
#pragma once
// Stock notes (f19note), offered by the timetable.

#include "MasterDataPage.h"

class QLineEdit;

class NotePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit NotePage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_note"); }

private:
    QLineEdit *edt_nota;
};
