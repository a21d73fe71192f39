#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class ObiettiviPage : public QWidget {
    Q_OBJECT
public:
    explicit ObiettiviPage(Tfrm_tabelle *form);
};
