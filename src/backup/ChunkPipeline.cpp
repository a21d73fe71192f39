/*
 * Keeps a ring of chunk slots, tracked by head (the oldest submitted) and count. Submitted slots
 * are grouped into runs of up to RunLength consecutive slots and queued under the mutex for worker
 * threads, each using its own ChunkWork; the caller's thread uses the last work object. Workers
 * mark a run's slots done and signal workDone only while the caller is waiting. takeOldest waits
 * for the head slot, and runs that slot's run itself when it is still at the front of the queue.
 * With no threads, submit does the work at once.
 */
#include "ChunkPipeline.h"

#include <QThread>
#include <algorithm>

namespace {

// Chunks handed to a worker at once.
constexpr int RunLength = 8;

} // namespace

ChunkPipeline::ChunkPipeline(int threadCount, const WorkFactory &makeWork)
{
    const int workers = std::max(0, threadCount);
    // With no workers the window is 1 slot. Otherwise it is 4 runs per worker, clamped to 4..16
    // runs, of 8 chunks each: 1 worker gives 32 slots, 2 give 64, and 4 or more give 128.
    const int window = workers == 0 ? 1 : std::clamp(4 * workers, 4, 16) * RunLength;
    ring.reserve(size_t(window));
    for (int i = 0; i < window; ++i)
        ring.push_back(std::make_unique<ChunkSlot>());
    // One more work object than workers; the last is used by the caller's thread.
    for (int i = 0; i <= workers; ++i)
        works.push_back(makeWork());
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([this, i] { workerLoop(i); });
}

ChunkPipeline::~ChunkPipeline()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    workAvailable.notify_all();
    for (auto &t : threads)
        t.join();
}

int ChunkPipeline::defaultThreads()
{
    return std::max(1, QThread::idealThreadCount());
}

ChunkSlot &ChunkPipeline::prepare()
{
    // The next free slot is head + count modulo the ring size: with 32 slots, head 30 and count 5,
    // it is slot 3.
    ChunkSlot &slot = *ring[size_t((head + count) % int(ring.size()))];
    slot.done = false;
    slot.passThrough = false;
    slot.status = 0;
    slot.outLength = 0;
    return slot;
}

void ChunkPipeline::submit()
{
    const int index = (head + count) % int(ring.size());
    ChunkSlot &slot = *ring[size_t(index)];
    ++count;
    if (threads.empty()) {
        if (!slot.passThrough)
            works.back()->run(slot);
        slot.done = true;
        return;
    }
    ++unqueued;
    // A run ends at its length or where the ring wraps.
    if (unqueued == RunLength || index + 1 == int(ring.size()))
        handOver();
}

void ChunkPipeline::handOver()
{
    if (unqueued == 0)
        return;
    const int size = int(ring.size());
    // With 32 slots, head 28, count 6 and unqueued 2, the run starts at (28+6-2+32)%32 = 0 and
    // covers slots 0 and 1.
    const Run run{(head + count - unqueued + size) % size, unqueued};
    unqueued = 0;
    {
        std::lock_guard lock(mutex);
        queue.push_back(run);
    }
    workAvailable.notify_one();
}

void ChunkPipeline::runChunks(const Run &run, ChunkWork &work)
{
    for (int i = 0; i < run.length; ++i) {
        ChunkSlot &slot = *ring[size_t(run.start + i)];
        if (!slot.passThrough)
            work.run(slot);
    }
}

ChunkSlot &ChunkPipeline::takeOldest()
{
    ChunkSlot &slot = *ring[size_t(head)];
    if (!threads.empty()) {
        // An oldest chunk that was never handed over would never be marked done, and the wait
        // below would not return.
        if (count <= unqueued) // the oldest chunk has not been handed over yet
            handOver();
        std::unique_lock lock(mutex);
        // Only a run that is still first in the queue and starts at head is taken here; its slots
        // are marked done under the lock, as a worker would mark them.
        if (!slot.done && !queue.empty() && queue.front().start == head) {
            // No worker has started it: do it here rather than wait.
            const Run run = queue.front();
            queue.pop_front();
            ++running;
            lock.unlock();
            runChunks(run, *works.back());
            lock.lock();
            for (int i = 0; i < run.length; ++i)
                ring[size_t(run.start + i)]->done = true;
            --running;
        }
        callerWaiting = true;
        workDone.wait(lock, [&] { return slot.done; });
        callerWaiting = false;
    }
    head = (head + 1) % int(ring.size());
    --count;
    return slot;
}

void ChunkPipeline::discard()
{
    if (!threads.empty()) {
        std::unique_lock lock(mutex);
        queue.clear();
        callerWaiting = true;
        // The queue is cleared first, so only runs already taken (counted by running) are waited
        // for.
        workDone.wait(lock, [&] { return running == 0; });
        callerWaiting = false;
    }
    head = 0;
    count = 0;
    unqueued = 0;
}

void ChunkPipeline::workerLoop(int index)
{
    ChunkWork &work = *works[size_t(index)];
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [&] { return stopping || !queue.empty(); });
        // stopping is checked before the queue, so the destructor ends each worker even though it
        // also clears the queue.
        if (stopping)
            return;
        const Run run = queue.front();
        queue.pop_front();
        ++running;
        lock.unlock();
        runChunks(run, work);
        lock.lock();
        for (int i = 0; i < run.length; ++i)
            ring[size_t(run.start + i)]->done = true;
        --running;
        if (callerWaiting)
            workDone.notify_one();
    }
}
