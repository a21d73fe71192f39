#pragma once
// The pictures of the main menu: a picture that reports a double click,
// and the program's drawn emblem.

#include <QLabel>
#include <QPixmap>

class DoubleClickImage : public QLabel {
    Q_OBJECT
public:
    DoubleClickImage(const QString &name, QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// Four rounded squares meeting at a crossroads, size × size pixels.
QPixmap quadrivoEmblem(int size);
