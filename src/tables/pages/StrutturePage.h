#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class StrutturePage : public QWidget {
    Q_OBJECT
public:
    explicit StrutturePage(Tfrm_tabelle *form);
};
