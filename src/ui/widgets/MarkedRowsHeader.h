#pragma once
// The indicator cells of a list's grid: a picture on every row whose
// column holds a given value (the trainers who want contiguous hours, the
// ceased courses).

#include <QHeaderView>
#include <QString>

class Dataset;
class QPixmap;
class QLabel;

class MarkedRowsHeader final : public QHeaderView {
public:
    // The picture is the one a hidden label of the page carries.
    MarkedRowsHeader(Dataset &dataset, const QLabel *picture, const QString &column, const QString &value,
                     QWidget *parent);

    bool isMarked(int row) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    Dataset &m_dataset;
    const QLabel *m_picture;
    QString m_column;
    QString m_value;
};

// The picture of the trainers who want contiguous hours: a small clock.
QPixmap oreContigueMarker();
