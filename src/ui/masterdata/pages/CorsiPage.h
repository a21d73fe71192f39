#pragma once
// Courses (f12corsi): the top of the planning chain. A course's planned
// hours are the budget of its modules and its dates their frame, so a
// save that would leave its modules outside is refused. Agencies and tutor
// are picked from their sheets, the twelve hour slots of the course start
// from the organisation's, the slots it teaches in are ticked beside them,
// and courses are ceased and reactivated one by one (double click) or by
// end date.

#include "CourseActivity.h"
#include "PickSheet.h"
#include "MasterDataPage.h"

#include <functional>

class MarkedRowsHeader;
class MaskedDateEdit;
class QComboBox;
class QLineEdit;
class TeachingSlotsBox;

class CorsiPage : public MasterDataPage {
    Q_OBJECT
public:
    explicit CorsiPage(Tfrm_tabelle *form);

    // Every course, active or ceased (the shared text sql_cor).
    static QString listQuery();
    QString listText() const override { return listQuery(); }

    void SpeedButton5Click();  // pick the assigning agency
    void SpeedButton9Click();  // pick the executing agency
    void SpeedButton6Click();  // empty the assigning agency
    void SpeedButton10Click(); // empty the executing agency
    void SMDBGrid5CellClick();
    void SpeedButton11Click(); // pick the tutor
    void SpeedButton12Click(); // empty the tutor
    void SMDBGrid9CellClick();
    void AdvGlowButton36Click(); // "ORE del CORSO"
    void AdvGlowButton35Click(); // "Assegna Ore"
    // Double click on the list: the course active ↔ ceased, then loaded.
    void dbg_annDblClick();
    void SpeedButton38Click(); // "Cessa": courses ending before the date
    void SpeedButton27Click(); // "Attiva": courses ending after the date

    // Whether the list's row shows the ceased course's picture.
    bool rigaCessata(int row) const;

protected:
    void afterClear() override;
    void afterLoad() override;
    QStringList ownEditState() const override;
    bool checks() override;
    BoundSql saveStatement(bool inserting) override;
    QList<RowRef> rowsToTake(bool inserting) const override;
    QString checkBeforeWrite(WriteTransaction &write, bool inserting) override;
    QString usageNotice(const QStringList &lines) const override;

private:
    QWidget *buildSlotsSheet();
    QWidget *buildCeasingPanel();
    // The ticked teaching slots, when they will be stored: each with a
    // time, at least one; false after the notice otherwise.
    bool checkTeachingSlots();
    // Which agency the agencies sheet is picking.
    enum class Agenzia { Assegnataria, Esecutiva };
    void scegliAgenzia(Agenzia chi);
    // Sets attivo of the courses ending before (or after) the typed date.
    void cambiaAttivitaPerData(MaskedDateEdit *field, const QString &question, EndingSide side, bool attivo);
    // An update written at once, outside the editing pattern; false after
    // its message when it fails.
    bool scriviSubito(const std::function<void()> &write);

    QLineEdit *edt_siglacso_cor;
    QLineEdit *edt_decso_cor;
    QLineEdit *edt_decso2_cor;
    QLineEdit *edt_hprev_cor;
    MaskedDateEdit *mke_dal_cor;
    MaskedDateEdit *mke_al_cor;
    QLineEdit *edt_nalu_cor;
    QLineEdit *edt_note_cor;
    QLineEdit *edt_tutor_cor;
    HeldId m_idTutor;
    QLineEdit *edt_ag_ass;
    HeldId m_idAgAss;
    QLineEdit *edt_ag_esec;
    HeldId m_idAgEsec;
    QList<QLineEdit *> edt_orac; // edt_orac1 … edt_orac12
    TeachingSlotsBox *m_oreLezione;
    QComboBox *cmb_amorac;
    QComboBox *cmb_pmorac;
    MaskedDateEdit *mke_dcessa;
    MaskedDateEdit *mke_dattiva;
    Agenzia m_agenziaScelta = Agenzia::Assegnataria;
    QLabel *img_cor;
    QTabWidget *pgc_tab_cor;
    QWidget *p_cor12;
    QWidget *p_ore_cor;
    PickSheet m_agenzie{};
    PickSheet m_tutor{};
    MarkedRowsHeader *m_marker;
};
