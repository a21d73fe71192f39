#pragma once
// Placeholder: the editor of this page is being written.

#include <QWidget>

class Tfrm_tabelle;

class NotePage : public QWidget {
    Q_OBJECT
public:
    explicit NotePage(Tfrm_tabelle *form);
};
