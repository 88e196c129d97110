/*
 * Checks that one tick empties the queue in order, past an action that throws.
 */
#include "monetization/ads_test.h"
#include "monetization/thread_dispatcher.h"

namespace pipkin {
namespace {

using Dispatcher = AdsTest;

TEST_F(Dispatcher, OneDrainRunsEverythingInOrderPastAFailure) {
    launchRoom();
    std::string order;
    ThreadDispatcher::Enqueue([&] {
        order += 'a';
        // Queued during the drain, this goes behind 'b' yet still runs in the same tick.
        ThreadDispatcher::Enqueue([&] { order += 'c'; });
    });
    // An empty function is skipped without counting as an error.
    ThreadDispatcher::Enqueue({});
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("burnt"); });
    ThreadDispatcher::Enqueue([&] { order += 'b'; });
    tick();
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(paramsOf("error"), testing::ElementsAre(R"({"condition":"Dispatcher","message":"burnt"})"));
    EXPECT_EQ(takeErrors().size(), 1);
}

}  // namespace
}  // namespace pipkin
