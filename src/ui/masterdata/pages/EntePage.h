#pragma once
// The organisation page (f01ente): the single row of the managing
// organisation, the times of the twelve hour slots and the width of the
// timetable's hour columns. One row, no grid, no lock: the page is filled
// when it is opened and its save closes the form.

#include "UnsavedEdits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLineEdit;
class Tfrm_tabelle;

class EntePage : public QWidget, public UnsavedEdits {
    Q_OBJECT
public:
    explicit EntePage(Tfrm_tabelle *form);

    // What the "Ente Gestore" entry does before the page is shown: reads the
    // row into t_ente, empties every field and fills each from its column
    // when not null; the start combos follow slots 1 and 7 when these are
    // not empty.
    void carica_ente();
    void apri() { carica_ente(); }

    // "Assegna Ore": the twelve slots from the morning and afternoon starts.
    void btn_assegna_oreClick();
    // "Salva": checks, question, the update of the row; closes the form.
    void btn_salvaClick();
    void btn_chiudiClick();

    // The fields differ from the row as it was read.
    bool hasUnsavedEdits() const override;
    bool saveEdits() override;

private:
    struct Column {
        QLineEdit *field;
        QString name;
    };
    QWidget *buildDetails();
    QWidget *buildSlots();

    Tfrm_tabelle *m_form;
    // The columns of the row in the order of the update.
    QList<Column> m_columns;
    QLineEdit *edt_denom, *edt_indir, *edt_local, *edt_wora, *edt_hora, *edt_logo_ente;
    QList<QLineEdit *> edt_ora; // edt_ora1 … edt_ora12
    QComboBox *cmb_amora;
    QComboBox *cmb_pmora;
    QGridLayout *m_details = nullptr; // the captioned fields of the organisation
    QStringList m_read; // the fields as read, once read
    QStringList shown() const;
};
