#pragma once
// What the record pages and the list prints need of the form that holds
// them: the grids' fixed widths, the focus on the first field, the heading
// of the prints and the list of the tables a record is still used in. The
// master-data form is one; the widgets never know which.

#include "WorkForm.h"

#include <QString>

class RecordForm : public WorkForm {
    Q_OBJECT
public:
    using WorkForm::WorkForm;

    // Fixed widths of the grid that shows the list of that key.
    virtual void larghezze_colonne(const QString &key) = 0;
    // Puts the focus on the first field of the page shown.
    virtual void focusFirstField() = 0;

    // The organisation heading of the list prints, read when the form shows.
    QString intestazione_ente;
    // The tables a record to delete is still used in, one per line.
    QString tabelle_collegate;
};
