/*
 * Turns SIGTERM and SIGINT into a quit of the Qt event loop: the signals are masked and then read
 * from a signalfd that a socket notifier watches inside the loop.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
} // namespace

void blockTerminationSignals()
{
    sigset_t set = terminationSet();
    // Threads created afterwards inherit this mask, so none of them takes the signals the default
    // way.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void watchTerminationSignals(QCoreApplication *app)
{
    sigset_t set = terminationSet();
    const int fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        return;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [fd, app] {
        signalfd_siginfo info;
        // Reads until the nonblocking descriptor is empty, so every pending signal record is
        // consumed before quitting.
        while (::read(fd, &info, sizeof info) == sizeof info) {
        }
        app->quit();
    });
}
