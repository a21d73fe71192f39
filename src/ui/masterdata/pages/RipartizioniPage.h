#pragma once
// Distributions of teaching units (f13rip_ud): the hours of a unit given to
// teachers, one distribution per unit and teacher, within the unit's hours
// and dates, with the three counters (planned, assigned, remaining). A
// distribution the timetable already uses is changed only when forced.

#include "PageWidgets.h"
#include "PickSheet.h"
#include "MasterDataPage.h"

class MaskedDateEdit;
class ObjectiveEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class RipartizioniPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit RipartizioniPage(Tfrm_tabelle *form);

    static QString listQuery();
    QString listText() const override { return listQuery(); }
    // The distributions list, the courses list and the two course filters, then "Pulisci".
    void apri() override;

    // The units sheet.
    void SpeedButton26Click();
    void sbt_filtra_udClick();
    void SpeedButton33Click();
    void SMDBGrid7CellClick();
    void SpeedButton34Click();
    // The teachers sheet.
    void sbt_doc_rudClick();
    void SpeedButton13Click();
    void dbg_doc_rudCellClick();
    void SMDBGrid22CellClick();
    void sbt_date_rudClick();
    void edt_hprev_rudEnter();
    // Double clicks: the counters' captions, the mode label (forced modification).
    void lbl_hass_rudDblClick();
    void lbl_hres_rudDblClick();
    void lbl_sm_rudDblClick();
    // The list's filter, "Vedi tutte le Ripartizioni", "Stampa Ripartizioni".
    void cmb_filtro_corso_rudChange();
    void btn_vedi_tutte_rudClick();
    void btn_stampa_rudClick();

    ObjectiveEditor *obiettivo() const { return m_obiettivo; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void afterClear() override;
    bool checks() override;
    void normalise() override;
    QList<RowRef> rowsToTake(bool inserting) const override;
    QString checkBeforeWrite(WriteTransaction &write, bool inserting) override;
    void afterSave(bool wasEditing) override;

private:
    void riapriRipartizioni(const QString &filter, const QVariant &value, const QString &title);
    void mostraSoloFoglio(const PickSheet &sheet);

    HeldId m_idUnita;
    QLineEdit *edt_nud_rud;
    QLineEdit *edt_corso_rud;
    QLineEdit *edt_mod_rud;
    QLineEdit *edt_ud_rud;
    QLineEdit *edt_huni_rud;
    MaskedDateEdit *mke_dal_ud_rud;
    MaskedDateEdit *mke_al_ud_rud;
    HeldId m_idMateria;
    HeldId m_idDocente; // shown by lbl_id_doc_rud
    QLineEdit *edt_doc_rud;
    QLineEdit *edt_hprev_rud;
    QLabel *lbl_hass_rud;
    QLineEdit *edt_hass_rud;
    QLabel *lbl_hres_rud;
    QLineEdit *edt_hres_rud;
    QLineEdit *edt_ncontr_rud;
    MaskedDateEdit *mke_dal_rud;
    MaskedDateEdit *mke_al_rud;
    TotalsPanel m_totali{};
    QLabel *lbl_abb_rud;
    QLabel *lbl_filtri_rud;
    QComboBox *cmb_filtro_corso_rud;
    QComboBox *cmb_filtro_corso2;
    QRadioButton *rdb_salto_rud_si;
    QRadioButton *rdb_salto_rud_no;
    PickSheet m_unita{};
    PickSheet m_docenti{};
    ObjectiveEditor *m_obiettivo;
    QString forza_modifica;
    QVariant m_unitaRicordata;
};
