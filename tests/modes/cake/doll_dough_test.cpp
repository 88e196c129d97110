#include "modes/cake/levels/doll/doll_dough.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/rolling_fixture.h"

namespace pipkin {
namespace {

class DollDough : public RollingTest {
protected:
    DollDough() {
        useScene({345, "Flour", [](Stage&) {}, Orientation::Portrait});
    }

    /// Opens the scene and waits for the pin to be in place on the dough.
    DoghDragScripts_3& pinInPlace() {
        launch("DoughPrePareLvl4");
        auto& pin = *object("touch area").get<DoghDragScripts_3>();
        EXPECT_TRUE(runUntil([&] { return pin.CandragAble; }, 3));
        return pin;
    }
    /// How far the ball of dough has squashed, and how far the sheet has spread.
    float squashed() { return object("ball").scale().x; }
    float spread() { return object("sheet").scale().x; }
};

TEST_F(DollDough, TheDoughRollsOnlyWhileThePinIsHeldAndThePinGoesBackAtTheEnd) {
    launch("DoughPrePareLvl4");
    auto& pin = *object("touch area").get<DoghDragScripts_3>();
    const Vec2 pinAway = pin.RullerRectTransfrom->localPosition();
    pressBeforeItIsInPlace(pin);
    const float ball = squashed(), sheet = spread();
    const auto& bar = *object("rolling bar").findChild("fill")->get<SpriteRenderer>();
    EXPECT_EQ(bar.fillAmount, 0);

    press(pinAt());
    run(1.5f);
    EXPECT_TRUE(controller().startVibrating);
    EXPECT_TRUE(pin.RubingClip->isPlaying());
    EXPECT_TRUE(pin.RupingParticle->isPlaying());
    release();
    const float rolledBall = squashed(), rolledSheet = spread(), filled = bar.fillAmount;
    EXPECT_GT(rolledBall, ball) << "the dough's own animation runs while held";
    EXPECT_GT(rolledSheet, sheet);
    EXPECT_GT(filled, 0.2f);
    EXPECT_TRUE(pin.Indicator->isActive());
    EXPECT_FALSE(controller().startVibrating);
    EXPECT_FALSE(pin.RubingClip->isPlaying());
    run(1);
    EXPECT_EQ(squashed(), rolledBall) << "and waits, with the layers and the bar, when let go";
    EXPECT_EQ(spread(), rolledSheet);
    EXPECT_EQ(bar.fillAmount, filled);

    // Held again it goes on from there, and past the last stretch a release no longer stops it.
    press(pinAt());
    run(2.1f);
    EXPECT_FALSE(pin.CanDisable);
    release();
    ASSERT_TRUE(runUntil([&] { return pin.ended(); }, 1));
    EXPECT_EQ(bar.fillAmount, 1);
    EXPECT_FALSE(pin.CandragAble);
    EXPECT_FALSE(pin.DoeAnim->enabled());
    EXPECT_FALSE(controller().startVibrating);
    press(pinAt());
    EXPECT_FALSE(pin.RubingClip->isPlaying()) << "a press after the end does nothing";
    release();

    // The bar goes up out of sight, and the pin goes back where it came from.
    run(0.8f);
    EXPECT_EQ(pin.RullerRectTransfrom->localPosition(), pinAway);
    EXPECT_GT(object("rolling bar").localPosition().y, 1000);
    ASSERT_TRUE(runUntilScene("Flour", 1));
    EXPECT_EQ(reports("DoughFlateWithRoller", "Start"), 1);
    EXPECT_EQ(reports("DoughFlateWithRoller", "Complete"), 1);
}

TEST_F(DollDough, LeavingMidRollStopsTheRollingSoundAndTheVibration) {
    DoghDragScripts_3& pin = pinInPlace();
    const Ref<AudioSource> rolling = pin.RubingClip;
    press(pinAt());
    run(0.5f);
    ASSERT_TRUE(controller().startVibrating);
    ASSERT_TRUE(rolling->isPlaying());
    // Leaving by the back button while the pin is still held down.
    goTo(kCakeHomeScene);
    release();
    EXPECT_FALSE(controller().startVibrating);
    EXPECT_FALSE(rolling && rolling->isPlaying());
}

TEST_F(DollDough, TheEndAsksForAnInterstitialOnlyWhenAllowedAndSwitchedOn) {
    checkTheEnds([&]() -> DoughRolling& { return pinInPlace(); }, [] { Lvl4Controller::Instance->ScaneName = "Oven"; },
                 "Flour", 8);
}

}  // namespace
}  // namespace pipkin
