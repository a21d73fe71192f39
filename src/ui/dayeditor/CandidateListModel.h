#pragma once
// A slot list as its grid shows it with "Mostra anche gli esclusi": the
// rows and columns of the model the grid shows otherwise (the list's
// dataset, with any column of its own), the excluded rows in grey, and one
// more column "Motivo" with each row's reasons joined by "; ". The verdicts
// belong to one listing (one query text): once the dataset shows another
// list (every trainer, after a distribution's pick) the rows are shown plain.

#include "CandidateVerdicts.h"

#include <QAbstractTableModel>

class Dataset;

class CandidateListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `shown` is the model over `list` the grid shows while the switch is off.
    CandidateListModel(QAbstractItemModel &shown, Dataset &list, QObject *parent = nullptr);

    // The verdicts for the listing the dataset opens next with that text;
    // with onlyWithReasons, the column "Motivo" is shown only when some row
    // has a reason.
    void expect(const QString &sql, timetable::Verdicts verdicts, bool onlyWithReasons = false);
    // The verdict of a row; null when the row is not judged.
    const timetable::Verdict *verdictOf(int row) const;
    // The column "Motivo"; -1 while the listing shown is not judged (or has
    // no reason to show, when only those are shown).
    int reasonsColumn() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void listReopened();
    bool judged() const { return m_shownSql && *m_shownSql == m_expectedSql; }

    QAbstractItemModel &m_source;
    Dataset &m_list;
    QString m_expectedSql;
    timetable::Verdicts m_verdicts;
    bool m_reasonsShown = false;
    std::optional<QString> m_shownSql; // the text of the listing shown
};
