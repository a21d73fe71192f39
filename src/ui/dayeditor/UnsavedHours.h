#pragma once
// The distribution list of the day editor as it stands while a day is
// being filled: the assigned and remaining hours of each distribution
// ("Ore Assegnate", "Ore Residue") count the slots of the day on screen,
// not yet saved, against the stored counters, as the save will count them.
// Every other cell passes through from the model below.

#include <QIdentityProxyModel>
#include <QMap>

class Dataset;

class UnsavedHours : public QIdentityProxyModel {
    Q_OBJECT
public:
    // `cells` shows the rows of `list` (the list's own columns first).
    UnsavedHours(Dataset &list, QAbstractItemModel &cells, QObject *parent = nullptr);

    // The hours the day on screen adds to each distribution (negative:
    // hours it gives back), as netChanges() gives them.
    void setChanges(const QMap<qint64, int> &changes);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // +1 for the assigned hours column, -1 for the remaining, 0 otherwise.
    int direction(int column) const;
    int changeOfRow(int row) const;

    Dataset &m_list;
    QMap<qint64, int> m_changes;
};
