#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class DocentiPage : public QWidget {
    Q_OBJECT
public:
    explicit DocentiPage(Tfrm_tabelle *form);
};
