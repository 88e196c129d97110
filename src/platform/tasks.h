#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pipkin {

/// A short piece of work that need not run on the main thread. It touches no scene, engine object or sound: what
/// it reads it is given as copies, and what the main thread needs back it posts to a queue that the main thread
/// drains (`ThreadDispatcher::Enqueue`). A task that throws is dropped, and the others run on.
using PoolTask = std::function<void()>;

/// Runs tasks on worker threads, in no set order and with nothing waiting for them; or, with no workers, at once
/// on the thread that starts them, which keeps a run deterministic for tests and the play-tester.
class TaskPool {
public:
    /// With 0 workers, inline.
    explicit TaskPool(int workers);
    /// Runs what is queued, then joins the workers.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    /// From any thread.
    void run(PoolTask task);
    /// Returns once every task started so far has run.
    void finish();
    bool isInline() const { return workers_.empty(); }

private:
    void work();
    static void runDroppingFailures(const PoolTask& task);

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::deque<PoolTask> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

/// Starts a task on the running engine's pool; with no engine, runs it at once.
void runTask(PoolTask task);

}  // namespace pipkin
