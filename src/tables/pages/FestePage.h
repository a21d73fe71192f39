#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class FestePage : public QWidget {
    Q_OBJECT
public:
    explicit FestePage(Tfrm_tabelle *form);
};
