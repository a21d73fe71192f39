#pragma once
// Alt-letter access to the menus: each caption of one menu (or each title
// of the menu bar) gets one letter marked with "&", a letter no other
// caption of the same menu has.

#include <QStringList>

// The captions with their letters marked. Each caption prefers the first
// free initial of its words, then any other of its letters or digits
// (unaccented only); a caption takes a less preferred letter when that
// lets a later one have a letter at all. A caption is left unmarked only
// when no assignment can give every caption its own letter.
QStringList withMnemonics(const QStringList &captions);
