#pragma once
// Modules (f16moduli): the parts of a course, each with one subject. A
// module's planned hours come out of its course's budget and its dates lie
// within the course's; in turn it is the budget and the frame of its
// teaching units. Its code is unique within the course. After a save the
// page stays on the same course with the same dates, ready for the next
// module.

#include "PickSheet.h"
#include "MasterDataPage.h"

#include <QDate>

class MaskedDateEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

class RowReader;

class ModuliPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit ModuliPage(Tfrm_tabelle *form);

    // The modules of the active courses, by course and code.
    static QString listQuery();
    QString listText() const override { return listQuery(); }
    // The modules list, the courses list and the course filter, then "Pulisci".
    void apri() override;

    void SpeedButton17Click(); // pick the course
    void SpeedButton18Click(); // empty the course
    void dbg_cor_modCellClick();
    void SpeedButton15Click(); // pick the subject
    void SpeedButton16Click(); // empty the subject
    void SMDBGrid10CellClick();
    // The offer beside the module code after a subject is picked over a
    // typed code: its "Sì" puts the subject's code in place of the typed one.
    void btn_sigla_materiaClick();
    void AdvGlowButton30Click(); // "Cerca Materia"
    void edt_descr_modEnter();
    void cmb_filtro_corso_modChange();
    void btn_vedi_modClick();    // "Vedi tutti i Moduli"
    void btn_stampa_modClick();  // "Stampa Moduli"

protected:
    void afterClear() override;
    void afterLoad() override;
    bool checks() override;
    void normalise() override;
    QList<RowRef> rowsToTake(bool inserting) const override;
    QString checkBeforeWrite(WriteTransaction &write, bool inserting) override;
    void afterSave(bool wasEditing) override;

private:
    // What the module's checks need of its course.
    struct CourseFrame {
        bool known = false; // dates known
        QDate from, to;
        qint64 hours = 0;
    };
    // The checks of the module against its course, its siblings and its
    // units, read through reader; the refusal notice or empty.
    QString refusal(const RowReader &read, const CourseFrame &course) const;
    // Takes the course as a click on the courses sheet does: its fields,
    // the totals panel, the list of its modules.
    void prendiCorso(const QVariant &id, const QString &sigla, const QVariant &ore);
    void riapriModuli(const QString &filter, const QVariantList &params);
    void offriSiglaMateria(const QString &sigla);

    QLineEdit *edt_sigla_mod;
    QWidget *pnl_sigla_materia;
    QPushButton *btn_sigla_materia;
    QString m_siglaMateria; // the code offered
    QLineEdit *edt_corso_mod;
    HeldId m_idCorso;
    QLineEdit *edt_materia_mod;
    HeldId m_idMateria;
    QLineEdit *edt_descr_mod;
    QLineEdit *edt_hprev_mod;
    QLineEdit *edt_qud;
    MaskedDateEdit *mke_dal_mod;
    MaskedDateEdit *mke_al_mod;
    QLineEdit *edt_hprev_cor_mod;
    QLineEdit *edt_hassegn_mod;
    QWidget *pnl_ore_mod;
    QLabel *lbl_ore1_mod;
    QLabel *lbl_ore2_mod;
    QLabel *lbl_filtri_mod;
    QComboBox *cmb_filtro_corso_mod;
    QTabWidget *pgc_tab_mod;
    PickSheet m_materie{};
    PickSheet m_corsi{};
    QString m_siglaCaricata;
    // The course to take again after the "Pulisci" that follows a save,
    // and the dates the next module starts with.
    QVariant m_corsoDaRiprendere;
    QString m_dalRipreso, m_alRipreso;
};
