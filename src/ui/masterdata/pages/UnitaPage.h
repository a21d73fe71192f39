#pragma once
// Teaching units (f17unita): numbered within their module, their hours
// taken from the module's budget, their dates within the module's; the
// objective picked, typed or corrected in place; one unit for every listed
// module of one unit created in one go.

#include "PageWidgets.h"
#include "PickSheet.h"
#include "MasterDataPage.h"

class MaskedDateEdit;
class ObjectiveEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class UnitaPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit UnitaPage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    // The units list, the courses list and the two course filters, then "Pulisci".
    void apri() override;

    // The modules sheet.
    void sbt_mod_uniClick();
    void sbt_filtra_modClick();
    void SpeedButton25Click();
    void dbg_mod_udCellClick();
    void SpeedButton28Click();
    void sbt_date_udClick();
    // Entering and leaving actions.
    void edt_descr_uniEnter();
    void edt_nudEnter();
    // The unit-number check; false when the number was refused (and emptied).
    bool edt_nudExit();
    void edt_hprev_uniEnter();
    // "Inserisci una Unità Did. per ogni Modulo".
    void AdvGlowButton34Click();
    // The list's filter, "Vedi tutte le Unità Didattiche", "Stampa Unità Didattiche".
    void cmb_filtro_corso_uniChange();
    void btn_vedi_tutte_uniClick();
    void btn_stampa_uniClick();

    ObjectiveEditor *obiettivo() const { return m_obiettivo; }

protected:
    void afterClear() override;
    void afterLoad() override;
    bool checks() override;
    void normalise() override;
    QList<RowRef> rowsToTake(bool inserting) const override;
    QString checkBeforeWrite(WriteTransaction &write, bool inserting) override;
    void afterSave(bool wasEditing) override;

private:
    // Lists the modules (of the course chosen in cmb_filtro_corso, or all).
    void elencaModuli();
    bool inserimentoMultiplo() const { return m_insMultiplo; }
    // The quantity of units of the picked module (lbl_qud shows it).
    void setQuantitaUnita(int quantita);
    // Inserting one unit per module (lbl_ins_multiplo shows "S" or "N").
    void setInserimentoMultiplo(bool on);

    HeldId m_idModulo;
    QLineEdit *edt_sigla_mod_uni;
    QLineEdit *edt_modulo_uni;
    HeldId m_idMateria;
    QLineEdit *edt_materia_uni;
    QLineEdit *edt_hmod_uni;
    MaskedDateEdit *mke_dmod_dal;
    MaskedDateEdit *mke_dmod_al;
    int m_quantitaUnita = 0;
    QLabel *lbl_qud;
    QLineEdit *edt_descr_uni;
    QLineEdit *edt_nud;
    QLineEdit *edt_hprev_uni;
    QLineEdit *edt_hassegn_uni;
    MaskedDateEdit *mke_dal_uni;
    MaskedDateEdit *mke_al_uni;
    TotalsPanel m_totali{};
    bool m_insMultiplo = false;
    QLabel *lbl_ins_multiplo;
    QLabel *lbl_filtri_uni;
    QComboBox *cmb_filtro_corso_uni;
    QComboBox *cmb_filtro_corso;
    PickSheet m_moduli{};
    ObjectiveEditor *m_obiettivo;
    QString m_moduloRicordato;
    QString m_materiaRicordata;
    QString m_saltati;
};
