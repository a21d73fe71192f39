#pragma once
// An inner page control whose one sheet lists related records (the
// categories of a subject, the agencies of a room). It stays hidden until
// the user starts picking; a click on the grid picks.

#include <QString>

class Dataset;
class DatasetGrid;
class QTabWidget;
class QWidget;

struct PickSheet {
    QTabWidget *pages;
    QWidget *sheet;
    DatasetGrid *grid;
};

PickSheet makePickSheet(QWidget *parent, const QString &pagesName, const QString &sheetName,
                        const QString &caption, const QString &gridName, Dataset &dataset);
