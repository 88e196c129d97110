/*
 * Runs timed work from step(), and passes callbacks either straight to the caller's thread or
 * through a locked outbox that a second thread empties in order.
 */
#include "host/services/courier.h"

#include <algorithm>

namespace pipkin {

Courier::Courier(Delivery delivery) {
    if (delivery == Delivery::OwnThread) thread = std::thread([this] { runOwnThread(); });
}

void Courier::stop() {
    if (!thread.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wakeUp.notify_one();
    thread.join();
}

void Courier::step(float seconds) {
    now += seconds;
    while (!timers.empty() && timers.front().due <= now) {
        // Taken off the list before it runs, since the work may call after() and shift the timers.
        const ServiceCallback work = std::move(timers.front().work);
        timers.erase(timers.begin());
        work();
    }
}

void Courier::after(float seconds, ServiceCallback work) {
    const double due = now + seconds;
    // upper_bound puts equal due times in the order they were asked for.
    timers.insert(std::ranges::upper_bound(timers, due, {}, &Timer::due), {due, std::move(work)});
}

void Courier::send(ServiceCallback call) {
    if (!thread.joinable()) return call();
    {
        const std::lock_guard lock(mutex);
        outbox.push_back(std::move(call));
    }
    wakeUp.notify_one();
}

void Courier::runOwnThread() {
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return stopping || !outbox.empty(); });
        if (stopping) return;
        const ServiceCallback call = std::move(outbox.front());
        outbox.pop_front();
        // Unlocked during the call, so that the callback can itself deliver without a deadlock.
        lock.unlock();
        call();
        lock.lock();
    }
}

}  // namespace pipkin
