#pragma once
// "Lezioni in conflitto": the saved lessons that break a rule, shown after
// a holiday, a calendar row or a subject limit is saved (only when it
// breaks something) and by "Verifica orario" over the whole timetable.
// The list is read once into memory; the grid and the print read that copy.

#include "LessonChecks.h"
#include "WorkForm.h"

#include <QAbstractTableModel>
#include <vector>

class QCheckBox;
class QLabel;
class QTableView;

// Data, Giorno, Corso, Ora, Conflitto over a list of violations.
class ConflittiModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(std::vector<timetable::rules::Violation> rows);
    const std::vector<timetable::rules::Violation> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a cell, as the grid and the print show it.
    static QString cell(const timetable::rules::Violation &v, int column);
    static const QStringList &titles();

private:
    std::vector<timetable::rules::Violation> m_rows;
};

class LezioniInConflitto : public WorkForm {
    Q_OBJECT
public:
    // The dialog of that form (made at its first use), e.g. frm_tabelle.
    static LezioniInConflitto *di(QWidget *form);

    // After a change is saved: the lessons from today on that it breaks;
    // shown only when there are some.
    void dopoModifica(const timetable::rules::ChangeFilter &change);
    // "Verifica orario": every lesson from today on (past ones too when the
    // box is ticked), shown in any case.
    void verificaOrario();

    void btn_apri_giornoClick();
    void btn_stampa_conflittiClick();
    void ckb_lezioni_passateClick();

    const ConflittiModel &elenco() const { return m_model; }

protected:
    bool escape() override;

private:
    explicit LezioniInConflitto(QWidget *parent);
    // The list read again; false (after its notice) when the database failed.
    bool carica(const timetable::rules::ChangeFilter &change);

    ConflittiModel m_model;
    QTableView *dbg_conflitti;
    QLabel *lbl_conteggio;
    QCheckBox *ckb_lezioni_passate;
};
