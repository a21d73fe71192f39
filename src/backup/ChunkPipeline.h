#pragma once
// Chunks go through the pipeline in order: the caller prepares a chunk,
// submits it, and later takes the chunks back oldest first. Between submit
// and take, worker threads run the work on them (compression or inflation),
// so several chunks are worked on at once while the caller reads ahead and
// writes behind. Submitted chunks are handed to the workers in runs of a
// few chunks, to keep the cost of handing over small beside the work; when
// the caller needs a chunk that no worker has started, it does the work
// itself instead of waiting. A fixed window of chunks is in flight, so
// memory does not depend on the amount of data. With 0 threads the work
// runs on the caller's thread at submit: the plain sequential order.

#include "ArchiveFormat.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct ChunkSlot {
    char in[archive::ChunkSize];
    int inLength = 0;
    char out[archive::ChunkSize];
    int outLength = 0;
    int status = 0;           // set by the work
    bool passThrough = false; // no work: the chunk is taken as it was prepared
    bool done = false;
};

class ChunkWork {
public:
    virtual ~ChunkWork() = default;
    virtual void run(ChunkSlot &slot) = 0;
};

class ChunkPipeline {
public:
    using WorkFactory = std::function<std::unique_ptr<ChunkWork>()>;

    // `threads` workers, each with its own work object from `makeWork`
    // (and one more for the caller's thread).
    ChunkPipeline(int threads, const WorkFactory &makeWork);
    ~ChunkPipeline();
    ChunkPipeline(const ChunkPipeline &) = delete;
    ChunkPipeline &operator=(const ChunkPipeline &) = delete;

    bool full() const { return count == int(ring.size()); }
    bool empty() const { return count == 0; }

    // The next free slot (requires !full()). It stays the caller's until
    // submitted; preparing again without submitting gives the same slot.
    ChunkSlot &prepare();
    void submit();
    // Waits for the oldest submitted chunk and hands it back. It stays valid
    // until the next prepare().
    ChunkSlot &takeOldest();
    // Waits for the work in flight and forgets every submitted chunk.
    void discard();

    // A sensible worker count for this machine.
    static int defaultThreads();

private:
    struct Run {
        int start;
        int length;
    };

    void handOver();             // queues the submitted chunks not yet queued
    void runChunks(const Run &run, ChunkWork &work);
    void workerLoop(int index);

    std::vector<std::unique_ptr<ChunkSlot>> ring;
    int head = 0;       // oldest submitted chunk
    int count = 0;      // submitted, not yet taken
    int unqueued = 0;   // the newest submitted chunks not yet handed over

    std::vector<std::unique_ptr<ChunkWork>> works; // one per worker, the last for the caller
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable workDone;
    std::deque<Run> queue;
    int running = 0;
    bool callerWaiting = false;
    bool stopping = false;
};
