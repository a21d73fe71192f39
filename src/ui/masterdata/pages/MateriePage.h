#pragma once
// Subjects (f04materie): code unique in any letter case, category picked
// from the categories sheet, list ordered by the "Ordina per" buttons; a
// changed code is carried into the timetable slots.

#include "PickSheet.h"
#include "MasterDataPage.h"

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

class MateriePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit MateriePage(Tfrm_tabelle *form);

    enum class Ordine { Sigla, Materia, Categoria };
    // The subjects' list in that order (the shared text sql_mat of the data
    // module must be built).
    static QString listQuery(Ordine ordine);
    QString listText() const override { return listQuery(ordineScelto()); }
    // The order of the checked "Ordina per" button.
    Ordine ordineScelto() const;
    static QString clearButton() { return QStringLiteral("btn_pul_mat"); }

    // The categories sheet: opened by sbt_cat, closed by a pick or "Pulisci".
    void sbt_catClick();
    void dbg_04catCellClick();
    void SpeedButton3Click();

protected:
    void afterClear() override;
    void afterLoad() override;
    bool checks() override;
    void normalise() override;
    void writeDependents(WriteTransaction &write, bool wasEditing) override;
    void afterSave(bool wasEditing) override;
    QString usageNotice(const QStringList &lines) const override;

private:
    void riordina();

    QLineEdit *edt_descr_mat;
    QLineEdit *edt_sigla_mat;
    QLineEdit *edt_maxh;
    HeldId m_idCategoria; // shown by lbl_id_cat04
    QLineEdit *edt_descr_cat04;
    QRadioButton *rdb_ord_sigla4;
    QRadioButton *rdb_ord_mat4;
    QRadioButton *rdb_ord_cat4;
    QTabWidget *pgc_mat;
    PickSheet m_pickSheet{};
    QWidget *p_04cat;
    QString m_siglaCaricata;
};
