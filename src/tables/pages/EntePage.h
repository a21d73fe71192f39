#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class EntePage : public QWidget {
    Q_OBJECT
public:
    explicit EntePage(Tfrm_tabelle *form);
};
