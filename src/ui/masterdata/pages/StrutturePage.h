#pragma once
// Rooms and other premises (f02strutture). The owner's name may be taken
// from the agencies sheet; a changed code is carried into the timetable
// slots; a room with occupancy rows or timetable slots cannot be deleted.

#include "ListPrint.h"
#include "PickSheet.h"
#include "MasterDataPage.h"

class QLineEdit;
class QTabWidget;

class StrutturePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit StrutturePage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    static QString clearButton() { return QStringLiteral("btn_pul_str"); }
    // The list print "Stampa elenco strutture/aule" (sta_str).
    static ElencoDaStampare elencoStrutture();

    // The agencies sheet: opened by SpeedButton7, closed by a pick or "Pulisci".
    void SpeedButton7Click();
    void dbg_age_strCellClick();
    void AdvGlowButton25Click(); // "Stampa elenco strutture/aule"

protected:
    void afterClear() override;
    void afterLoad() override;
    void normalise() override;
    void writeDependents(WriteTransaction &write, bool wasEditing) override;

private:
    QLineEdit *edt_descr_lab_a;
    QLineEdit *edt_sigla_lab;
    QLineEdit *edt_descr_lab_b;
    QLineEdit *edt_ente_lab;
    QLineEdit *edt_luogo_lab;
    QLineEdit *edt_indir_lab;
    QLineEdit *edt_pr_lab;
    QLineEdit *edt_cap_lab;
    QLineEdit *edt_tel_lab;
    QLineEdit *edt_fax_lab;
    QLineEdit *edt_email_lab;
    QLineEdit *edt_pec_lab;
    QLineEdit *edt_refer_lab;
    QLineEdit *edt_dotaz_lab;
    QLineEdit *edt_att_did_lab;
    QTabWidget *pgc_str;
    PickSheet m_pickSheet{};
    QWidget *p_age_str;
    QString m_siglaCaricata;
};
