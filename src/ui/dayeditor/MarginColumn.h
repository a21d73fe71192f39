#pragma once
// The distribution list of the day editor with one more column at its end,
// "Margine": for each distribution with hours left, the slots it can still
// take until the end of its period less the hours it still needs (or
// "senza date", "scaduta"), red below zero, amber when fewer than a few
// days' worth are to spare. The list's own columns pass through unchanged.
//
// The margins of a course are read when the list first needs them and kept
// until another course or day asks, or forget() is called (a day saved or
// deleted, the course chosen again).

#include "MarginLoading.h"

#include <QAbstractTableModel>
#include <optional>

class Dataset;
class QTableView;
class Tdm;

class MarginColumn : public QAbstractTableModel {
    Q_OBJECT
public:
    // Create it before any view of the list: its reset must reach the view
    // before the view's own handling of the list's reset.
    explicit MarginColumn(Dataset &list, QObject *parent = nullptr);

    // The margins of the course as of today, read again only when needed.
    void show(Tdm &dm, qint64 courseId, const QDate &today);
    void forget();

    static QString title() { return QStringLiteral("Margine"); }
    // Moves the column, in the view, beside the hours still to place
    // ("Ore Residue"), where both are read at once without scrolling.
    static void placeBesideRemaining(QTableView *view);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int marginColumn() const;
    const timetable::rules::HoursMargin *marginOfRow(int row) const;

    Dataset &m_list;
    struct Shown {
        qint64 courseId;
        QDate today;
        timetable::rules::CourseMargins margins;
    };
    std::optional<Shown> m_shown;
};
