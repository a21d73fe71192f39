#pragma once
// Forms are shown modally through one helper. Tests switch it to
// non-blocking: the form is shown and the call returns at once.

class QWidget;

void showModal(QWidget *form);
void setModalBlocking(bool blocking);
bool modalBlocking();
