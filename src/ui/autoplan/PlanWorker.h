#pragma once
// The planner's search run on a thread of its own, so that the form stays
// responsive: it works on its own copy of the problem and never touches
// the database. Its progress is read by a timer of the GUI thread; "stop"
// asks it to end with the best proposal found so far.

#include "PlanProblem.h"
#include "Proposal.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

class QThread;

class PlanWorker : public QObject {
    Q_OBJECT
public:
    explicit PlanWorker(QObject *parent = nullptr);
    // Stops a search still running and waits for its end.
    ~PlanWorker() override;

    // Starts the search of a proposal for the problem; false when one is
    // already running.
    bool start(std::shared_ptr<const timetable::autoplan::PlanProblem> problem, double seconds);
    // Asks the search to end; `finished` follows with the best proposal so far.
    void stop();
    // stop(), then waits for the thread (the form is closing).
    void stopAndWait();
    bool running() const { return m_thread != nullptr; }

    // The result of the last search (after `finished`): the proposal, or
    // the text of the failure that ended it.
    const std::shared_ptr<const timetable::autoplan::Proposal> &proposal() const { return m_proposal; }
    const QString &failure() const { return m_failure; }

signals:
    // The share of the work done, 0 to 1 (from the GUI thread).
    void progressed(double done);
    void finished();

private:
    void collect();

    QThread *m_thread = nullptr;
    int m_run = 0; // the searches started
    QTimer m_poll;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_permille{0};
    // Written by the thread, read once it has ended.
    std::shared_ptr<timetable::autoplan::Proposal> m_result;
    std::shared_ptr<QString> m_error;
    std::shared_ptr<const timetable::autoplan::Proposal> m_proposal;
    QString m_failure;
};
