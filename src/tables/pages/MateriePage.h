#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class MateriePage : public QWidget {
    Q_OBJECT
public:
    explicit MateriePage(Tfrm_tabelle *form);
};
