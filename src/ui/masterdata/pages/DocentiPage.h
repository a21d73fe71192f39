#pragma once
// Trainers (f07docenti): teachers, tutors and co-teachers. The printed name
// and the code get defaults, the printed name is carried into the timetable
// slots of the three roles when it changes, and a trainer still referred to
// anywhere cannot be deleted (the notice lists where).

#include "ListPrint.h"
#include "MasterDataPage.h"

class MaskedDateEdit;
class QComboBox;
class QLabel;
class QLineEdit;

class DocentiPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit DocentiPage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_doc"); }
    // The list print "Stampa elenco formatori" (sta_doc).
    static ElencoDaStampare elencoFormatori();

    // Entering the printed name or the code while empty fills its default
    // (the printed name: the one a save gives, "Rossi Mario").
    void edt_nome_staEnter();
    void edt_sigla_docEnter();
    // Leaving the date of birth checks it; a date that is not real is emptied.
    void mke_dnasc_docExit();
    void SpeedButton36Click(); // "A": printed name in upper case
    void SpeedButton37Click(); // "a": printed name in lower case
    void AdvGlowButton22Click(); // "Stampa elenco formatori"
    void AdvGlowButton24Click(); // "Cerca Formatore"

protected:
    void afterClear() override;
    void afterLoad() override;
    void normalise() override;
    void afterSave(bool wasEditing) override;
    void writeDependents(WriteTransaction &write, bool wasEditing) override;
    QString usageNotice(const QStringList &lines) const override;

private:
    QComboBox *cmb_figura;
    QLineEdit *edt_cogn_doc;
    QLineEdit *edt_nome_doc;
    QLineEdit *edt_nome_sta;
    QLineEdit *edt_sigla_doc;
    QLineEdit *edt_lnasc_doc;
    MaskedDateEdit *mke_dnasc_doc;
    QLineEdit *edt_via_doc;
    QLineEdit *edt_lres_doc;
    QLineEdit *edt_pr_doc;
    QLineEdit *edt_cap_doc;
    QLineEdit *edt_cofisc_doc;
    QLineEdit *edt_tel_doc;
    QLineEdit *edt_fax_doc;
    QLineEdit *edt_email_doc;
    QLineEdit *edt_pec_doc;
    QLineEdit *edt_note_doc;
    QComboBox *cmb_ore;
    QLabel *img;
    QString m_nominativoCaricato;
};
