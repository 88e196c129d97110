/*
 * Runs the ad services on their own thread and checks that their effects still land on the main
 * thread, complete and in order. Results cross over through `ThreadDispatcher`, and `eventually`
 * ticks the game until they have arrived. The tests therefore read and write their plain locals on
 * the main thread without locks.
 */
#include <thread>

#include "monetization/ads_test.h"
#include "monetization/thread_dispatcher.h"

namespace pipkin {
namespace {

using namespace std::chrono_literals;

class ThreadedServices : public AdsTest {
protected:
    // The option has to be set before `launchRoom` starts the game.
    ThreadedServices() { options.threadedServices = true; }

    /// Ticks slowly enough for the services' thread to keep up.
    bool eventually(const std::function<bool()>& condition) {
        return runUntil(
            [&] {
                std::this_thread::sleep_for(50us);
                return condition();
            },
            600);
    }
};

TEST_F(ThreadedServices, CallbacksComeFromAnotherThreadAndTakeEffectOnTheMainOne) {
    settings.region = ServiceSettings::Region::Eea;
    settings.consent = ServiceSettings::Consent::Accept;
    settings.mediatedFill.interstitial = false;
    launchRoom();

    std::optional<std::thread::id> caller;
    // The init-capture takes the thread's id while the callback runs, but the assignment waits for
    // the dispatcher. So `caller` names the posting thread although it is written on the main one.
    outside().courier.deliver(
        ServiceCallback([&] { ThreadDispatcher::Enqueue([&, id = std::this_thread::get_id()] { caller = id; }); }));
    ASSERT_TRUE(eventually([&] { return caller && ads().HasRewarded() && ads().HasInterstitial(); }));
    EXPECT_NE(*caller, std::this_thread::get_id());

    std::vector<std::thread::id> finishedOn;
    // The vector has no lock; the `Each` check below holds only if both ads call back on the main
    // thread.
    const Action note = [&] { finishedOn.push_back(std::this_thread::get_id()); };
    ads().SHOW_INTERSTITIAL_1_5_2_Build("Here", note);
    ASSERT_TRUE(eventually([&] { return finishedOn.size() == 1; }));
    ads().ShowRewarded(note, "Item");
    ASSERT_TRUE(eventually([&] { return finishedOn.size() == 2; }));
    EXPECT_THAT(finishedOn, testing::Each(std::this_thread::get_id()));

    // A restart with answers still on their way.
    ads().ShowMREC();
    run(0.3f);
    launchRoom();
    EXPECT_TRUE(eventually([&] { return bannerNetwork() == kSecond; }));
}

TEST_F(ThreadedServices, NothingPostedByManyThreadsIsLostOrReordered) {
    constexpr int kPosts = 2000;
    launchRoom();
    // Declared before the threads, so the counters outlive them: each `jthread` joins when
    // `posters` is destroyed.
    std::array<int, 3> received{};
    std::vector<std::jthread> posters;
    for (int& count : received) {
        posters.emplace_back([&count] {
            // The count must equal the post's own number. If post 7 were lost, post 8 would find 7
            // and fail. Order is checked within each thread, not between them.
            for (int i = 0; i < kPosts; ++i) ThreadDispatcher::Enqueue([&count, i] { EXPECT_EQ(count++, i); });
        });
    }
    EXPECT_TRUE(eventually([&] { return std::ranges::count(received, kPosts) == 3; }));
}

}  // namespace
}  // namespace pipkin
