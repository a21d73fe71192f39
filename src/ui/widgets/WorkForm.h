#pragma once
// A working form shown modally over the menu (the master-data form, the
// timetable form). It opens maximised at every showing, and the keyboard
// never presses or closes anything by accident: no push button is an
// auto-default, Enter that a field leaves unused does nothing, and Esc only
// closes what the form says it can (an open search panel or pick sheet).

#include <QDialog>

class WorkForm : public QDialog {
    Q_OBJECT
public:
    explicit WorkForm(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    // Esc: closes the innermost open panel and returns true, or returns
    // false when there is nothing to close (the form stays as it is).
    virtual bool escape() { return false; }

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Makes every push button under root a plain button: Enter in a field
// never presses it, and a button with the focus is pressed by Space only.
void disableAutoDefaultButtons(QWidget *root);
