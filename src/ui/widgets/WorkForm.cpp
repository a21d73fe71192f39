/*
 * Base dialog for working forms: it adds minimise and maximise buttons, reopens maximised and
 * un-minimised at each showing, clears default-button status on every push button before each
 * show, and handles Enter, Return and Esc itself.
 */
#include "WorkForm.h"

#include <QKeyEvent>
#include <QPushButton>

void disableAutoDefaultButtons(QWidget *root)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

WorkForm::WorkForm(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
}

void WorkForm::setVisible(bool visible)
{
    // A form the user made smaller last time opens maximised again.
    if (visible && !isVisible())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    QDialog::setVisible(visible);
}

void WorkForm::showEvent(QShowEvent *event)
{
    // Pages may have added buttons since the last showing.
    disableAutoDefaultButtons(this);
    QDialog::showEvent(event);
}

void WorkForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting without calling QDialog stops QDialog's own handling, which would press a
        // default button on Enter or reject the dialog on Esc.
        event->accept();
        return;
    case Qt::Key_Escape:
        escape();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
