#include "PlanWorker.h"

#include "Planner.h"

#include <QThread>
#include <exception>

using namespace timetable::autoplan;

PlanWorker::PlanWorker(QObject *parent) : QObject(parent)
{
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, [this] { emit progressed(m_permille.load() / 1000.0); });
}

PlanWorker::~PlanWorker()
{
    // Nobody is told any more: the form is going.
    disconnect();
    stopAndWait();
}

bool PlanWorker::start(std::shared_ptr<const PlanProblem> problem, double seconds)
{
    if (running())
        return false;
    m_stop = false;
    m_permille = 0;
    m_proposal.reset();
    m_failure.clear();
    auto result = std::make_shared<Proposal>();
    auto error = std::make_shared<QString>();
    m_result = result;
    m_error = error;
    // The thread holds the problem and the result it writes: nothing of the
    // form is reached from it but the two atomics.
    m_thread = QThread::create([this, problem, seconds, result, error] {
        try {
            *result = propose(*problem, seconds, [this](double done) {
                m_permille = int(done * 1000);
                return !m_stop.load();
            });
        } catch (const std::exception &e) {
            *error = QString::fromLocal8Bit(e.what());
        }
    });
    // A search ended by stopAndWait is collected there; its late signal
    // must not collect a later search.
    const int run = ++m_run;
    connect(m_thread, &QThread::finished, this, [this, run] {
        if (run == m_run)
            collect();
    });
    m_thread->start();
    m_poll.start();
    return true;
}

void PlanWorker::stop()
{
    m_stop = true;
}

void PlanWorker::stopAndWait()
{
    if (!m_thread)
        return;
    stop();
    m_thread->wait();
    collect();
}

void PlanWorker::collect()
{
    if (!m_thread)
        return; // already collected by stopAndWait
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_poll.stop();
    if (m_error && !m_error->isEmpty()) {
        m_failure = QStringLiteral("Calcolo non riuscito: %1").arg(*m_error);
    } else {
        m_proposal = m_result;
        emit progressed(1.0);
    }
    m_result.reset();
    m_error.reset();
    emit finished();
}
