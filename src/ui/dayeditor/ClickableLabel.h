#pragma once
// A caption the user can click (the slot headers of the day editor).

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString &name, const QString &text, QWidget *parent = nullptr);
    // As a user's click.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
