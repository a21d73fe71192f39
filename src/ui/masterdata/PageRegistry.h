#pragma once
// The pages of the master-data form, by index: name, tab caption and the
// function that builds the page (null while a page has no editor yet).

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class Tfrm_tabelle;

struct PageDefinition {
    QString name;
    QString caption;
    std::function<QWidget *(Tfrm_tabelle *)> create;
};

const QList<PageDefinition> &pageDefinitions();
