/*
 * Queues tasks under one lock for worker threads to take from the front, or runs them on the
 * caller's thread when the pool has no workers. The queue, busy count and stop flag are touched
 * only under that lock, which is let go while a task runs.
 */
#include "platform/tasks.h"

#include "platform/internal/systems.h"

namespace pipkin {

TaskPool::TaskPool(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

TaskPool::~TaskPool() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The workers drain the queue before they see the stop, and each is joined as it goes.
    workers_.clear();
}

void TaskPool::run(PoolTask task) {
    if (!task) return;
    if (isInline()) {
        runDroppingFailures(task);
        return;
    }
    {
        const std::lock_guard guard(lock_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TaskPool::finish() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return queue_.empty() && busy_ == 0; });
}

void TaskPool::work() {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue after the wait means the pool is stopping, since a wake-up with neither
        // cause goes back to waiting.
        if (queue_.empty()) return;
        const PoolTask task = std::move(queue_.front());
        queue_.pop_front();
        // Counted before the lock is let go, so that finish() does not take an empty queue for
        // finished work.
        ++busy_;
        guard.unlock();
        runDroppingFailures(task);
        guard.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
}

void TaskPool::runDroppingFailures(const PoolTask& task) {
    try {
        task();
    } catch (...) {
        // A task's failure goes with it: nothing waits for its result.
    }
}

void runTask(PoolTask task) {
    if (detail::Systems* all = detail::runningSystems()) {
        all->tasks.run(std::move(task));
    } else {
        TaskPool(0).run(std::move(task));
    }
}

}  // namespace pipkin
