/*
 * Checks how a locked item is opened by a rewarded video. Tapping one asks for a video under a
 * reward name; earning it unlocks the item, stores that, and calls the handler registered under
 * the same name. The tests also abandon the video, switch scenes while it is pending and leave the
 * facade out, to see that only the right item opens.
 */
#include "monetization/rewards.h"

#include "core/hub/game_selection.h"
#include "core/kit/global_script.h"
#include "monetization/ab_tests.h"
#include "monetization/ads_test.h"
#include "monetization/video_lock.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// While an item is locked, choose asks for the video and returns early. The reward handler is
// choose as well, so once the video is earned the same method runs again, finds the item unlocked
// and records it.
class Shelf : public Behaviour {
public:
    // Each new scene's shelf replaces this reference, so after a relaunch or a scene switch chosen
    // is empty again.
    static inline Ref<Shelf> instance;
    std::vector<std::string> chosen;

    void choose(Ref<Object> item) {
        if (askedForVideo(item, "shelf_" + item->name, "Shelf")) return;
        chosen.push_back(item->name);
    }

private:
    void onCreated() override { instance = this; }
};

class Rewards : public AdsTest {
protected:
    Rewards() {
        // The name has to match the one choose builds, "shelf_" plus the item's name, or the
        // earned reward would find no handler.
        addReward("shelf_Jam", &Shelf::choose);
        // Without a handler the reward unlocks the item but selects nothing.
        addReward<Shelf>("shelf_Honey");
        content = [](Stage& stage) {
            Node canvas = stage.canvas("Canvas");
            auto& shelf = canvas.add<Shelf>();
            for (const auto& [name, x] : {std::pair("Jam", -400), {"Honey", 0}}) {
                Node item = canvas.button(name, "common/next").at(float(x), 0);
                item.onClick(shelf, &Shelf::choose, Ref<Object>(item));
                auto& marker = item.add<newRewardedVideoScript>();
                // The unlock is stored under the item's name followed by this one, for example
                // "JamPantry".
                marker.gameName = "Pantry";
                marker.videoIcon = item.child(std::string(name) + "Badge");
            }
            Node lock = canvas.child("Spoon").at(400, 0).box3D({200, 200}).button("Lock", "common/next");
            lock.onClick(lock.add<RewadedAdCaller>(), &RewadedAdCaller::WatchRewardedVideo);
        };
    }
};

TEST_F(Rewards, AnEarnedVideoSelectsTheItemAndUnlocksItAcrossARestart) {
    launchAndSettle();
    tap(object("Jam"));
    abandonVideo();
    EXPECT_TRUE(isLocked(object("Jam")));

    run(1);
    tap(object("Jam"));
    earnVideo();
    EXPECT_THAT(Shelf::instance->chosen, ElementsAre("Jam"));
    EXPECT_THAT(gameEvents(), ElementsAre("reward_shelf_Jam"));
    EXPECT_FALSE(findObject("JamBadge"));
    EXPECT_FALSE(GlobalScript::rewardedVideoBtn);
    EXPECT_EQ(saved.getInt("JamPantry"), 1);

    launchRoom();
    // The launch made a new shelf, so the single "Jam" comes from this tap, with no video in
    // between.
    tap(object("Jam"));
    EXPECT_THAT(Shelf::instance->chosen, ElementsAre("Jam"));
    EXPECT_FALSE(findObject("JamBadge"));
    EXPECT_TRUE(findObject("HoneyBadge"));
}

TEST_F(Rewards, ARowWithoutAHandlerOnlyUnlocksAndAMutedGameStaysMuted) {
    launchAndSettle();
    // Sound is switched off and the volume is already zero, so the end of the video must not raise
    // it.
    GameSelection::soundToggle = true;
    setMasterVolume(0);
    tap(object("Honey"));
    earnVideo();
    EXPECT_FALSE(isLocked(object("Honey")));
    EXPECT_THAT(Shelf::instance->chosen, IsEmpty());
    EXPECT_EQ(masterVolume(), 0);
}

TEST_F(Rewards, AVideoThatOutlastsItsSceneStillUnlocksItsItemButSelectsNothing) {
    launchAndSettle();
    Shelf::instance->choose(object("Jam"));
    // The scene that asked is replaced before the reward arrives. The unlock is still stored, but
    // the new shelf must not receive a choice nobody made on it.
    loadScene("Room");
    earnVideo();
    EXPECT_THAT(Shelf::instance->chosen, IsEmpty());
    EXPECT_EQ(saved.getInt("JamPantry"), 1);
}

TEST_F(Rewards, WithoutTheFacadeALockedItemIgnoresTheTap) {
    options.adFacade = false;
    launchAndSettle();
    tap(object("Jam"));
    EXPECT_FALSE(adIsShowing());
    // The item is still treated as locked, so without a video it is not selected either.
    EXPECT_THAT(Shelf::instance->chosen, IsEmpty());
}

TEST_F(Rewards, AConfirmedLockOpensWithItsOwnVideoAndOpensNothingElse) {
    launchAndSettle();
    ASSERT_EQ(*CustomEventTest::IceCreamVideo, 1);
    loadScene("Room");
    tick(2);
    EXPECT_FALSE(object("Spoon").get<BoxCollider3D>()->enabled());
    // The abandoned request for Jam must leave nothing behind that the lock's reward could unlock
    // by mistake.
    tap(object("Jam"));
    abandonVideo();

    tap(object("Lock"));
    run(1);
    // The lock asks for confirmation before it starts its video.
    tap(object("Yes"));
    earnVideo();
    EXPECT_FALSE(findObject("Lock"));
    EXPECT_TRUE(object("Spoon").get<BoxCollider3D>()->enabled());
    EXPECT_TRUE(isLocked(object("Jam")));
    EXPECT_THAT(paramsOf("Placements"), Contains(R"({"Rewarded":"RoomLock"})"));
}

}  // namespace
}  // namespace pipkin
