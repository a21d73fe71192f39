#pragma once
// The application object. An error that a handler does not catch reaches
// the default error box and ends only that handler.

#include <QApplication>

class QuadrivoApplication : public QApplication {
public:
    QuadrivoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
