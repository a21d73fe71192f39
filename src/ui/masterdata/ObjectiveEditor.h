#pragma once
// The objective of a unit or of a distribution: picked from the objectives
// sheet, or typed and inserted as a new objective, or corrected in place
// (the correction reaches every unit and distribution that refers to it).
// The two pages name its components differently; the behaviour is one.
// The objective's text can always be typed into: typing is editing.

#include "HeldId.h"
#include "PickSheet.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class Tfrm_tabelle;

// The components' names; id names a label that shows the objective's id
// (null: none).
struct ObjectiveNames {
    const char *edit, *id, *pick, *remove, *activate, *insert, *modify;
    const char *sheetPages, *sheet, *grid, *search;
};

class ObjectiveEditor final : public QObject {
    Q_OBJECT
public:
    ObjectiveEditor(Tfrm_tabelle *form, QWidget *page, const ObjectiveNames &names);

    QLineEdit *edit() const { return m_edit; }
    // The objective's id (empty: none).
    HeldId &id() { return m_id; }
    // The field with its buttons, for the page's layout.
    QHBoxLayout *row() const { return m_row; }
    const PickSheet &sheet() const { return m_sheet; }

    void pick();     // opens the objectives sheet
    void take();     // the sheet's current objective becomes the record's
    void remove();   // no objective; editing ends
    void activate(); // "Attiva Inserimento/Modifica Obiettivo"
    void insert();   // "Inserisci"
    void modify();   // "Modifica"
    // Objective editing is on ("Inserisci" and "Modifica" shown).
    bool editing() const { return m_editing; }
    void set(const QVariant &id, const QString &text);

signals:
    // The objectives sheet is about to open (the page hides its other sheets).
    void sheetOpening();

private:
    void setEditing(bool on);
    void reopenList(const QVariant &positionOn);

    Tfrm_tabelle *m_form;
    QLineEdit *m_edit;
    HeldId m_id;
    QHBoxLayout *m_row;
    QPushButton *m_insert;
    QPushButton *m_modify;
    PickSheet m_sheet{};
    bool m_editing = false;
};
