#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

class CakeLoops : public CakeTest {
protected:
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
};

TEST_F(CakeLoops, EachHapticLoopPulsesEveryFrameUntilItIsStopped) {
    enterMode();
    controller().PlayHaptic();
    tick(10);
    const int one = pulses();
    // Ten frames may give nine pulses, which leaves one frame for the loop to start.
    EXPECT_GE(one, 9);
    controller().PlayHaptic();
    tick(10);
    // The second call adds a loop beside the first: two loops over ten frames give about 20
    // pulses, again with one to spare.
    EXPECT_GE(pulses() - one, 19);
    // A single stop ends both loops. The tick after it lets them finish before the count is taken.
    controller().StopHeptic();
    tick();
    const int stopped = pulses();
    tick(10);
    EXPECT_EQ(pulses(), stopped);

    // A vibrationValue of 1 means off, so starting a loop now adds no pulse.
    controller().vibrationValue = 1;
    controller().PlayHaptic();
    tick(10);
    EXPECT_EQ(pulses(), stopped);
}

TEST_F(CakeLoops, LeavingAStepSceneEndsItsVibrationAndLoopsButNotTheMusic) {
    configure = [](GameController& c) {
        for (const char* name : {"Loop", "Music"}) {
            AudioSource& source = c.object().addChild(name).add<AudioSource>(Sound("common/bubbles"));
            source.loop = true;
        }
        // Both sources loop, but only this one is listed in stepLoops. That list, not the loop
        // flag, decides what falls silent when the scene is left.
        c.stepLoops = {c.object().findChild("Loop")->get<AudioSource>()};
    };
    enterMode();
    goTo("Step");
    AudioSource& loop = *object("Loop").get<AudioSource>();
    AudioSource& music = *object("Music").get<AudioSource>();
    loop.play();
    music.play();
    controller().PlayHaptic();

    // Switched off within its scene, the step is only pausing.
    object("Step").setActive(false);
    tick(2);
    EXPECT_TRUE(controller().startVibrating);
    EXPECT_TRUE(loop.isPlaying());

    goTo(kCakeHomeScene);
    const int atHome = pulses();
    tick(10);
    EXPECT_EQ(pulses(), atHome);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(CakeLoops, ARewardGoesToItsLiveButtonAndIsDroppedWhenTheButtonHasGone) {
    enterMode();
    goTo("Step");
    controller().ShowRewarded("Cake_Knife", hookTo(step(), &FakeStep::resume));
    controller().ClaiRewardCallerFun();
    EXPECT_EQ(step().resumed, 1);
    // Leaving the scene destroys the step the reward was hooked to. The claims from here on, the
    // last with an empty hook, must pass without calling anything.
    goTo("Oven");
    controller().ClaiRewardCallerFun();
    controller().ShowRewarded("Cake_Knife", {});
    controller().ClaiRewardCallerFun();
}

/// A rate panel of five stars, hidden as the home screen has it.
class CakeRate : public CakeTest {
protected:
    // The panel is switched off before its stars are added, so the stars start out inactive in the
    // scene.
    CakeRate() {
        configure = [](GameController& c) {
            Object& panel = c.object().addChild("RatePanel");
            panel.setActive(false);
            for (int star = 0; star < 5; ++star) c.Anim.push_back(panel.addChild("Star").add<Animator>());
            c.RateUsPanal = panel;
        };
    }
    std::vector<bool> lit() {
        std::vector<bool> on;
        for (const Ref<Animator>& star : controller().Anim) on.push_back(star->enabled());
        return on;
    }
};

TEST_F(CakeRate, ThePanelShowsOnTheFirstOfferOfAnInstallOnly) {
    enterMode();
    controller().showRateus();
    EXPECT_TRUE(controller().RateUsPanal->isActive());
    EXPECT_TRUE(controller().ShowRateUsPanalTrue);
    EXPECT_EQ(controller().Anim[2]->object().scale(), Vec2(0));
    controller().RateusClose();
    EXPECT_FALSE(controller().RateUsPanal->isActive());
    EXPECT_FALSE(controller().ShowRateUsPanalTrue);

    // A relaunch keeps the saved preferences, so the offer made above still counts and the panel
    // stays hidden.
    launch();
    enterMode();
    controller().showRateus();
    EXPECT_FALSE(controller().RateUsPanal->isActive());
    EXPECT_FALSE(controller().ShowRateUsPanalTrue);
}

TEST_F(CakeRate, StarsLightUpToThePressedOneAndThePanelClosesHalfASecondAfter) {
    enterMode();
    controller().showRateus();
    // Stars count from 0, so pressing 2 lights three. The later press on 4 changes neither the
    // stars nor the one reported rating.
    controller().ShowRateGameFun(2);
    EXPECT_THAT(lit(), testing::ElementsAre(true, false, false, false, false));
    controller().ShowRateGameFun(4);
    run(0.16f);
    EXPECT_THAT(lit(), testing::ElementsAre(true, true, false, false, false));
    run(0.15f);
    EXPECT_THAT(lit(), testing::ElementsAre(true, true, true, false, false));
    // The last click comes 0.15 s after the last star, and the panel goes 0.5 s after that.
    run(0.6f);
    EXPECT_TRUE(controller().ShowRateUsPanalTrue);
    run(0.1f);
    EXPECT_FALSE(controller().ShowRateUsPanalTrue);
    EXPECT_FALSE(controller().RateUsPanal->isActive());
    EXPECT_THAT(paramsOf("Extras"), testing::ElementsAre(testing::HasSubstr("Rate_2")));
}

}  // namespace
}  // namespace pipkin
