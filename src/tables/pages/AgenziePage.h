#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class AgenziePage : public QWidget {
    Q_OBJECT
public:
    explicit AgenziePage(Tfrm_tabelle *form);
};
