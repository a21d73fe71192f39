#pragma once
// A slot list as its grid shows it with "Mostra anche gli esclusi": the
// dataset's rows and columns, the excluded rows in grey, and one more column
// "Motivo" (the grid shows it first) with each row's reasons joined by "; ".
// The verdicts belong to one listing (one query text): once the dataset
// shows another list (every trainer, after a distribution's pick) the rows
// are shown plain.

#include "CandidateVerdicts.h"

#include <QAbstractTableModel>

class Dataset;

class CandidateListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CandidateListModel(Dataset &list, QObject *parent = nullptr);

    // The verdicts for the listing the dataset opens next with that text.
    void expect(const QString &sql, timetable::Verdicts verdicts);
    // The verdict of a row; null when the row is not judged.
    const timetable::Verdict *verdictOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void listReopened();
    bool judged() const { return m_shownSql && *m_shownSql == m_expectedSql; }

    Dataset &m_list;
    QString m_expectedSql;
    timetable::Verdicts m_verdicts;
    std::optional<QString> m_shownSql; // the text of the listing shown
};
