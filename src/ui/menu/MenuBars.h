#pragma once
// The contents of the main menu's menu bar and vertical tool bar: entries
// with their captions, names and handlers. Entries whose pages are not
// available yet are shown disabled; a tool bar button follows the enabled
// state of the entry it stands for.

class QToolBar;
class Tfrm_menu;
class QWidget;

void buildMenuBar(Tfrm_menu *menu);
QToolBar *buildToolBar(Tfrm_menu *menu, QWidget *parent);
