#include "ChunkPipeline.h"

#include <QThread>
#include <algorithm>

ChunkPipeline::ChunkPipeline(int threadCount, const WorkFactory &makeWork)
{
    const int workers = std::max(0, threadCount);
    const int window = workers == 0 ? 1 : std::clamp(4 * workers, 4, 64);
    ring.reserve(size_t(window));
    for (int i = 0; i < window; ++i)
        ring.push_back(std::make_unique<ChunkSlot>());
    const int workCount = std::max(1, workers);
    for (int i = 0; i < workCount; ++i)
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
    if (slot.passThrough || threads.empty()) {
        if (!slot.passThrough)
            works.front()->run(slot);
        slot.done = true;
        return;
    }
    {
        std::lock_guard lock(mutex);
        queue.push_back(index);
    }
    workAvailable.notify_one();
}

ChunkSlot &ChunkPipeline::takeOldest()
{
    ChunkSlot &slot = *ring[size_t(head)];
    if (!threads.empty() && !slot.passThrough) {
        std::unique_lock lock(mutex);
        workDone.wait(lock, [&] { return slot.done; });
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
        workDone.wait(lock, [&] { return running == 0; });
    }
    head = 0;
    count = 0;
}

void ChunkPipeline::workerLoop(int index)
{
    ChunkWork &work = *works[size_t(index)];
    std::unique_lock lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping)
            return;
        const int slotIndex = queue.front();
        queue.pop_front();
        ++running;
        lock.unlock();
        ChunkSlot &slot = *ring[size_t(slotIndex)];
        work.run(slot);
        lock.lock();
        slot.done = true;
        --running;
        workDone.notify_all();
    }
}
