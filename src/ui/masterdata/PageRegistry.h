#pragma once
// The pages of the master-data form, by index: name, tab caption, the
// function that builds the page and the one that opens it from the menu
// (both null for a page that has no editor), and whether the shared list
// texts are rebuilt before it opens.

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class Tfrm_tabelle;

struct PageDefinition {
    QString name;
    QString caption;
    std::function<QWidget *(Tfrm_tabelle *)> create;
    std::function<void(QWidget *)> open;
    bool sharedTextsFirst = false;
};

const QList<PageDefinition> &pageDefinitions();
