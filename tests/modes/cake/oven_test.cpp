#include "modes/cake/steps/oven_bake.h"

#include <gmock/gmock.h>

#include "core/props/scene_frame.h"
#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/batter/oven_scenes.h"
#include "modes/cake/levels/pancake/level5_scenes.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

constexpr std::string_view kNext = "CakeCuttingLvl4";

class Oven : public CakeTest {
protected:
    // Registers a bare scene for the cake to arrive in, and a level 5 oven that leads to it with a
    // countdown from 10.
    Oven() {
        useScene({347, std::string(kNext), [](Stage&) {}, Orientation::Portrait});
        useScene(
            {349, "Ovenlvl5",
             [](Stage& stage) { buildOvenScene(stage, {.level = 5, .design = 5, .next = kNext, .countdown = 10}); },
             Orientation::Portrait});
    }

    // Looked up afresh on each call, because a launch replaces the scene and its oven. It throws
    // if the scene has none.
    static OvenBake& oven() { return *findAll<OvenBake>().at(0); }
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
    bool humming() { return oven().OvenRunClip->isPlaying(); }

    /// Opens the scene alone and taps the door open once the bowl is on the counter.
    void openDoor(std::string_view scene = "Oven4") {
        // The button is enabled only when the bowl has arrived, so an earlier tap would do
        // nothing. A failed assertion here leaves just this helper, and the calling test runs on.
        launch(scene);
        ASSERT_TRUE(runUntil([] { return oven().OvenBtn->enabled(); }, 3));
        tap(oven().OvenDoorIndi->position());
        ASSERT_EQ(oven().OvenDoorInt, 1);
    }
    void dragBowlTo(Vec2 world) { drag(oven().BigBowlOven->position(), world); }
    void dropBowlIn() { dragBowlTo(oven().OvenBowl->position()); }
    /// Runs from the drop to the middle of the baking.
    void bakeAWhile() {
        dropBowlIn();
        // The hum starts about 1.6 s after the drop, well within the limit of 3.
        ASSERT_TRUE(runUntil([this] { return humming(); }, 3));
        run(1);
    }
};

TEST_F(Oven, TheDoorOpensOnOnePressOnceTheBowlIsOnTheCounter) {
    launch("Oven4");
    run(0.5f);
    // On its way in, the bowl has no door to go through.
    tap(oven().OvenDoorIndi->position());
    EXPECT_EQ(oven().OvenDoorInt, 0);
    ASSERT_TRUE(runUntil([] { return oven().OvenDoorIndi->isActive(); }, 2));
    EXPECT_EQ(oven().BigBowlOven->anchoredPosition(), oven().BowlonBottom->anchoredPosition());

    tap(oven().OvenDoorIndi->position());
    // The second tap lands on a door already open and must add neither a sound nor an event, hence
    // the counts of 1 below.
    tap(oven().OvenDoorIndi->position());
    EXPECT_TRUE(oven().OvenDoorOpen->isActive());
    EXPECT_FALSE(oven().OvenDoorClose->isActive());
    EXPECT_FALSE(oven().OvenDoorIndi->isActive());
    EXPECT_TRUE(oven().DragObject->isActive());
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/oven_door_close"), 1);
    EXPECT_EQ(std::ranges::count_if(customEvents(), [](const auto& e) { return e.ends_with("/OvenDoorOpen"); }), 1);
}

TEST_F(Oven, ShowsTheOrderCardOfTheRunningDesign) {
    useScene({362, "Oven", buildOven, Orientation::Portrait});
    launch("Oven4");
    EXPECT_EQ(object("doll cake").parent()->name, "orderCard");
    // A design without a card of its own shows its order's picture: the order being served when it makes it, else
    // the first it makes.
    launch("Ovenlvl5");
    EXPECT_EQ(object("ordered cake").get<SpriteRenderer>()->sprite, Art("cake/home/cakes/order8"));
    // The saved order is set before the launch that builds the card. This design makes order 6, so
    // that picture shows; it does not make order 2, so the card falls back to order 4, the first
    // it makes.
    prefs().setInt(cakeKeys::kOrder, 6);
    launch("Oven");
    EXPECT_EQ(object("ordered cake").get<SpriteRenderer>()->sprite, Art("cake/home/cakes/order6"));
    prefs().setInt(cakeKeys::kOrder, 2);
    launch("Oven");
    EXPECT_EQ(object("ordered cake").get<SpriteRenderer>()->sprite, Art("cake/home/cakes/order4"));
}

TEST_F(Oven, TheBowlSpringsBackFromAMissAndGoesInOnceOnADropOverTheOven) {
    openDoor();
    const Vec2 counter = oven().BowlonBottom->position();
    // The target lies on the far side of the counter from the oven, 1.6 times the distance between
    // them, so it is a clear miss on any layout.
    dragBowlTo(counter + (counter - oven().OvenBowl->position()) * 0.6f);
    run(0.5f);
    EXPECT_FALSE(oven().bowlIn());
    EXPECT_LT(distance(oven().BigBowlOven->position(), counter), 0.05f);
    EXPECT_TRUE(oven().BowlToOvenIndi->isActive()) << "the hint comes back after a miss";

    // A drop near the oven's edge still counts.
    dragBowlTo(oven().OvenBowl->position() + (counter - oven().OvenBowl->position()) * 0.35f);
    // This drop is 35% of the way from the oven back to the counter.
    EXPECT_TRUE(oven().bowlIn());
    EXPECT_FALSE(oven().DragObject->isActive());
    // Calling the release handler directly repeats the drop while the bowl is already in; the
    // baking must still have started just once.
    oven().OnDrageOvenUp();
    EXPECT_EQ(reports("OvenBaking", "Start"), 1);

    // After the baking the bowl is out and on its way: another drop sends nothing back in.
    ASSERT_TRUE(runUntil([this] { return reports("OvenBaking", "Complete") == 1; }, 8));
    ASSERT_TRUE(runUntil([] { return oven().OvenDoorOpen->isActive(); }, 2));
    run(0.9f);
    oven().OnDrageOvenUp();
    run(0.8f);
    EXPECT_EQ(reports("OvenBaking", "Start"), 1);
    EXPECT_LT(oven().BigBowlOven->anchoredPosition().y, oven().BowlonBottom->anchoredPosition().y + 1);
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/oven_door_open"), 1);
}

TEST_F(Oven, FromTheDropTheBowlLandsTheClockComesAndTheBarFillsOnTime) {
    openDoor();
    dropBowlIn();
    const SpriteRenderer& bar = *oven().fillbar;
    // Counted from the drop, the bowl lands at about 0.7 s, the clock comes at 0.9, the oven
    // starts at 1.6 and baking ends at 6.7. The runs add up to moments just before and just after
    // each of these.
    run(0.65f);
    EXPECT_FALSE(oven().OvenDoorClose->isActive()) << "still jumping in";
    run(0.1f);
    EXPECT_TRUE(oven().OvenDoorClose->isActive());
    EXPECT_EQ(oven().BigBowlOven->anchoredPosition(), oven().OvenBowl->anchoredPosition());
    run(0.1f);
    EXPECT_FALSE(oven().ParentOfBar->isActive());
    run(0.1f);
    EXPECT_TRUE(oven().ParentOfBar->isActive()) << "the clock comes 0.2 after the landing";
    EXPECT_TRUE(oven().ovenYellowlayer->isActive());
    run(0.6f);
    EXPECT_FALSE(humming());
    run(0.1f);
    EXPECT_TRUE(humming()) << "the oven starts 0.7 after the clock";
    EXPECT_TRUE(oven().ClockTickingOven->isPlaying());
    // Now 4.1 s after the drop and 2.5 s into the baking, so a bar that fills in 5 s stands at
    // half.
    run(2.45f);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.03f);
    run(2.5f);
    EXPECT_GT(bar.fillAmount, 0.98f);
    EXPECT_TRUE(humming());
    EXPECT_EQ(reports("OvenBaking", "Complete"), 0);
    run(0.1f);
    EXPECT_FALSE(humming()) << "baking ends 5.1 after the start";
    EXPECT_FALSE(oven().ClockTickingOven->isPlaying());
    EXPECT_FALSE(oven().startVibrating);
    EXPECT_EQ(reports("OvenBaking", "Complete"), 1);
}

TEST_F(Oven, TheNewLevelCountsTenTicksDownToZeroWhileItBakes) {
    openDoor("Ovenlvl5");
    const Text& time = *oven().OvenTimerText;
    EXPECT_EQ(time.text, "00:10");
    dropBowlIn();
    std::vector<std::string> shown;
    ASSERT_TRUE(runUntil(
        [&] {
            // Notes the text only when it changes, so the list holds each value once, in the order
            // shown, and a skipped or repeated second would be seen.
            if (shown.empty() || shown.back() != time.text) shown.push_back(time.text);
            return reports("OvenBaking", "Complete") == 1;
        },
        8));
    // Another second gives a countdown that outlived the baking time to tick again.
    run(1);
    EXPECT_THAT(shown, testing::ElementsAre("00:10", "00:09", "00:08", "00:07", "00:06", "00:05", "00:04", "00:03",
                                            "00:02", "00:01", "00:00"));
    EXPECT_EQ(oven().LevelTime, 0) << "no tick after the baking";
}

TEST_F(Oven, TheNewLevelsOwnOvenCountsDownOnceToZeroAndGoesOnToItsDecoration) {
    useScene({350, "OvenOfLevel5", buildOvenlvl5, Orientation::Portrait});
    int decorations = 0;
    // The builder counts its runs, which shows that the decoration scene was really reached.
    useScene({351, "DecorationLvl5", [&](Stage&) { ++decorations; }, Orientation::Portrait});
    openDoor("OvenOfLevel5");
    EXPECT_EQ(oven().LevelIndux, 5);
    EXPECT_EQ(oven().OvenTimerText->text, "00:10");
    dropBowlIn();
    ASSERT_TRUE(runUntil([this] { return humming(); }, 3));
    run(1);
    // A second start of the oven while it counts adds no second countdown.
    oven().StartOven();
    ASSERT_TRUE(runUntil([this] { return reports("OvenBaking", "Complete") >= 1; }, 8));
    EXPECT_EQ(oven().OvenTimerText->text, "00:00");
    // The text cannot reveal a double countdown, since it shows 00:00 for times below zero too, so
    // the number itself is checked. Ten ticks 0.55 s apart span 4.95 s, which fits into the 5.1 s
    // of baking.
    EXPECT_EQ(oven().LevelTime, 0) << "it ticked every 0.55 s, not twice as often";
    ASSERT_TRUE(runUntil([&] { return decorations > 0; }, 10));
    EXPECT_EQ(controller().AfterCallingInterstatialads, 6);
    EXPECT_FALSE(controller().CanShowAds);
    EXPECT_GE(std::ranges::count(soundsPlayed, "cake/popup_open_2"), 2);
}

TEST_F(Oven, TheCountdownShowsMinutesAndSecondsAndStopsAtZero) {
    // Whole minutes come first, so 65 is 01:05. Fractions are dropped, so 59.5 stays at 00:59, and
    // negative times are held at zero.
    const std::vector<std::pair<float, std::string>> cases = {{9, "00:09"},   {65, "01:05"}, {59.5f, "00:59"},
                                                              {600, "10:00"}, {0, "00:00"},  {-3, "00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(ovenCountdown(seconds), shown) << seconds;
}

TEST_F(Oven, BakingPulsesOnlyWhileVibrationIsOn) {
    // The setting is inverted: 0 is on and 1 is off.
    for (const int vibration : {0, 1}) {
        openDoor();
        controller().vibrationValue = vibration;
        // Taken after the launch and the door, so that only pulses from the drop onwards are
        // compared.
        const int before = pulses();
        bakeAWhile();
        if (vibration == 0) {
            EXPECT_GT(pulses() - before, 60);
        } else {
            EXPECT_EQ(pulses(), before);
        }
    }
}

TEST_F(Oven, LeavingMidBakeSilencesTheHumAndTheVibration) {
    openDoor();
    bakeAWhile();
    // The hum has to be in this list, because the controller stops the listed loops when a step's
    // scene is left.
    EXPECT_THAT(controller().stepLoops, testing::Contains(oven().OvenRunClip));
    tap(object(kBackButtonName));
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 1));
    tick();
    const int atHome = pulses();
    run(1);
    EXPECT_EQ(pulses(), atHome);
    for (const Ref<AudioSource>& loop : controller().stepLoops) {
        EXPECT_FALSE(loop && loop->isPlaying());
    }
    for (const Ref<AudioSource>& source : SoundManager::Instance->effectSources()) {
        EXPECT_FALSE(source && source->loop && source->isPlaying());
    }
    // Six seconds outlast what is left of the 5.1 s baking, so a timer that survived the exit
    // would report completion or change the scene by now.
    run(6);
    EXPECT_EQ(reports("OvenBaking", "Complete"), 0);
    EXPECT_EQ(activeScene().name, kCakeHomeScene);
}

TEST_F(Oven, TheCakeGoesOnToItsSceneWithAnAdAllowedOnlyForTheClassicDesigns) {
    struct Case {
        std::string_view scene;
        bool ovenAfterAd;
        bool mayShow;
    };
    // An ad is allowed only in the first case. The second differs just in OvenAfterinterstitial
    // being set, the third in being the level 5 oven.
    for (const Case& c : {Case{"Oven4", false, true}, Case{"Oven4", true, false}, Case{"Ovenlvl5", false, false}}) {
        openDoor(c.scene);
        // Set before the drop, since the oven runs on to the next scene by itself from there.
        controller().OvenAfterinterstitial = c.ovenAfterAd;
        dropBowlIn();
        ASSERT_TRUE(runUntilScene(kNext, 12)) << c.scene;
        EXPECT_EQ(controller().AfterCallingInterstatialads, 6);
        EXPECT_EQ(controller().CanShowAds, c.mayShow) << c.scene << " " << c.ovenAfterAd;
        EXPECT_EQ(std::ranges::count_if(customEvents(), [](const auto& e) { return e.ends_with("/OvenDoorClose"); }),
                  1);
    }
}

}  // namespace
}  // namespace pipkin
