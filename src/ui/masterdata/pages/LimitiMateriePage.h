#pragma once
// Subject limits (f18limiti_mat): for a course, a subject and a weekday,
// the hour slots in which the subject may not be taught. One row per
// course, subject and day; the slot times shown above the boxes.

#include "PickSheet.h"
#include "MasterDataPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class SlotBoxes;

class LimitiMateriePage : public MasterDataPage {
    Q_OBJECT
public:
    explicit LimitiMateriePage(Tfrm_tabelle *form);

    QString listText() const override;
    // The list, "Pulisci", then the slot times into the labels.
    void apri() override;

    void SpeedButton19Click(); // pick the subject
    void SpeedButton20Click(); // empty the subject
    void SpeedButton21Click(); // pick the course
    void SpeedButton22Click(); // empty the course
    void SMDBGrid12CellClick(); // a subject picked
    void SMDBGrid13CellClick(); // a course picked
    void btn_filtri_lim_matClick(); // "Vedi tutte le limitazioni"
    void AdvGlowButton31Click(); // "Cerca Materia"

    SlotBoxes *ore() const { return m_ore; }

protected:
    void afterClear() override;
    void afterLoad() override;
    QStringList ownEditState() const override;
    bool checks() override;
    BoundSql saveStatement(bool inserting) override;
    void requery() override;
    void afterSave(bool wasEditing) override;

private:
    // The limits of the chosen subject and/or course.
    void filtra();

    QLineEdit *edt_corso_lim;
    HeldId m_idCorso;
    QLineEdit *edt_materia_lim;
    HeldId m_idMateria;
    QComboBox *cmb_giorno;
    QLineEdit *edt_maxhg;
    SlotBoxes *m_ore;
    QLabel *lbl_filtri_lima;
    PickSheet m_materie{};
    PickSheet m_corsi{};
};
