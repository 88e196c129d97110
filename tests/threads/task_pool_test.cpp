/*
 * Checks that background tasks run on the right thread, survive a throwing neighbour and are
 * finished before their pool goes. The first tests drive a `TaskPool` directly, with three, zero
 * and one workers. The last goes through a launched game, where a task's result travels back by
 * `ThreadDispatcher` and is applied during a later tick.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "monetization/ads_test.h"
#include "monetization/thread_dispatcher.h"
#include "platform/tasks.h"

namespace pipkin {
namespace {

using namespace std::chrono_literals;

/// Runs `count` tasks of which every fifth throws, and returns how many ran to their end.
int runSomeFailing(TaskPool& pool, int count) {
    std::atomic<int> finished = 0;
    for (int i = 0; i < count; ++i) {
        pool.run([&finished, i] {
            // Numbers 0, 5, 10 and so on throw: 12 of 60, leaving 48, and 2 of 10, leaving 8.
            if (i % 5 == 0) throw std::runtime_error("lost");
            ++finished;
        });
    }
    // The tasks hold a reference to the local `finished`, so they must be done before this
    // function returns.
    pool.finish();
    return finished;
}

TEST(TaskPool, RunsEveryTaskOnItsWorkersAndDropsTheOnesThatThrow) {
    TaskPool pool(3);
    EXPECT_EQ(runSomeFailing(pool, 60), 48);
    std::mutex lock;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 40; ++i) {
        pool.run([&] {
            // The pause keeps one worker from emptying the queue alone, which would fail the check
            // for more than one thread.
            std::this_thread::sleep_for(1ms);
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        });
    }
    pool.finish();
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_GT(threads.size(), 1U);
}

TEST(TaskPool, InlineRunsEachTaskAtOnceOnTheThreadThatStartsIt) {
    TaskPool pool(0);
    EXPECT_EQ(runSomeFailing(pool, 10), 8);
    std::thread::id ranOn;
    pool.run([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TaskPool, RunsWhatIsQueuedBeforeItStops) {
    std::atomic<int> finished = 0;
    {
        TaskPool pool(1);
        for (int i = 0; i < 5; ++i) {
            pool.run([&] {
                std::this_thread::sleep_for(2ms);
                ++finished;
            });
        }
    }
    EXPECT_EQ(finished, 5);
}

class GameTasks : public AdsTest {};

TEST_F(GameTasks, RunInlineInTestsAndOnWorkersInAThreadedGameHandingResultsToTheMainThread) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded);
        options.threadedServices = threaded;
        launchRoom();
        std::atomic<bool> started = false;
        std::optional<std::thread::id> workedOn, appliedOn;
        runTask([&] {
            // This is written before the result is enqueued and read only after `appliedOn` has
            // been seen, so it needs no lock.
            workedOn = std::this_thread::get_id();
            ThreadDispatcher::Enqueue([&] { appliedOn = std::this_thread::get_id(); });
            started = true;
        });
        // Inline, the task has run before `runTask` returns; either way its result waits for the main thread.
        if (!threaded) {
            EXPECT_TRUE(started);
        }
        EXPECT_FALSE(appliedOn);
        ASSERT_TRUE(runUntil(
            [&] {
                // Simulated time runs apart from real time; the short sleep gives the worker real
                // time to get on between ticks.
                std::this_thread::sleep_for(50us);
                return appliedOn.has_value();
            },
            600));
        EXPECT_EQ(*appliedOn, std::this_thread::get_id());
        EXPECT_EQ(*workedOn == std::this_thread::get_id(), !threaded);
        // The game ends while the locals that its task refers to are still alive.
        game.reset();
    }
}

}  // namespace
}  // namespace pipkin
