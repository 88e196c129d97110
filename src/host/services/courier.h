#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/callbacks.h"

namespace pipkin {

enum class Delivery { SameThread, OwnThread };

/// The stand-ins' clock and postman. Their own work always runs on the main thread at a fixed tick; only the
/// callbacks into the game travel, in order, over a second thread, as those of real services would.
class Courier {
public:
    explicit Courier(Delivery delivery);
    ~Courier() { stop(); }

    /// Ends the second thread; what it had not delivered yet is dropped.
    void stop();

    void step(float seconds);
    double time() const { return now; }
    /// Runs the work on the main thread once that much real time has passed.
    void after(float seconds, ServiceCallback work);

    /// Calls the game back. An unset callback is skipped.
    template <class Callback, class... Arguments>
    void deliver(const Callback& callback, Arguments... arguments) {
        if (callback) send([callback, arguments...] { callback(arguments...); });
    }

    template <class Callback, class... Arguments>
    void deliverAfter(float seconds, Callback callback, Arguments... arguments) {
        after(seconds, [this, callback, arguments...] { deliver(callback, arguments...); });
    }

private:
    struct Timer {
        double due;
        ServiceCallback work;
    };

    void send(ServiceCallback call);
    void runOwnThread();

    double now = 0;
    std::vector<Timer> timers;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<ServiceCallback> outbox;
    bool stopping = false;
    std::thread thread;
};

}  // namespace pipkin
