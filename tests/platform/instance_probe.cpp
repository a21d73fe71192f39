// A program that registers with the single-instance guard: prints "ready"
// when it runs, "raised" and ends when a later start asks for it; ends
// with 10 when another copy is already running.

#include "SingleInstance.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    if (guard_single_instance(&window, 1))
        return 10;
    window.show();
    setInstanceRaisedHandler([] {
        std::puts("raised");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    std::puts("ready");
    std::fflush(stdout);
    QTimer::singleShot(15000, [] { QCoreApplication::exit(2); });
    return app.exec();
}
