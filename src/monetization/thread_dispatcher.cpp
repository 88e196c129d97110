/*
 * Queues actions posted from any thread and runs them in the dispatcher's late update. Enqueue and
 * the drain share one lock, and a flag that tells whether the queue may hold anything; Initialize
 * makes the object that does the draining.
 */
#include "monetization/thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "monetization/ad_constants.h"
#include "monetization/messages.h"
#include "platform/application.h"
#include "platform/per_run.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

// Recursive, so that an action may post another while the drain holds it.
std::recursive_mutex queueLock;
PerRun<std::deque<Action>> adEventsQueue;
// Spares the lock in the many frames that have nothing to run.
std::atomic<bool> adEventsQueueEmpty = true;
PerRun<bool> isInitialized{false};

void runReportingErrors(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        if (AdConstants::UseLogs()) {
            MonetizationLogger::LogException(std::string("Dispatcher : Message = ") + error.what(), error);
        } else {
            services().events.reportError("Dispatcher", error.what());
        }
        // Rethrown after the report so that runGuarded still sees the failure.
        throw;
    }
}

}  // namespace

void ThreadDispatcher::Initialize() {
    if (std::exchange(*isInitialized, true)) return;
    Object& object = createObject("Thread Dispatcher");
    object.add<ThreadDispatcher>();
    object.keepAcrossScenes();
}

void ThreadDispatcher::Enqueue(Action action) {
    const std::lock_guard lock(queueLock);
    adEventsQueue->push_back(std::move(action));
    adEventsQueueEmpty = false;
}

void ThreadDispatcher::onLateUpdate() {
    if (adEventsQueueEmpty) return;
    const std::lock_guard lock(queueLock);
    while (!adEventsQueue->empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again. Whatever
        // it posts itself joins the same drain.
        const Action action = std::move(adEventsQueue->front());
        adEventsQueue->pop_front();
        if (action) runGuarded("Dispatcher", [&] { runReportingErrors(action); });
    }
    // Written under the lock, so no Enqueue can fall between the last empty test and this line.
    adEventsQueueEmpty = true;
}

void ThreadDispatcher::onDisabled() {
    isInitialized = false;
}

}  // namespace pipkin
