/*
 * Plays the two rolling steps of the fondant dough: tipping it out and rolling it flat, then
 * smoothing it over the cake. Rolling goes on while the pin is held and pauses on release, up to a
 * last stretch that finishes by itself and leads to the next scene. The tests press and release at
 * chosen moments and compare the dough, the progress bar, sound, vibration and reports.
 */
#include <algorithm>

#include "modes/cake/levels/fondant/dough_steps.h"
#include "modes/cake/levels/fondant/level_conteroller.h"
#include "modes/cake/rolling_fixture.h"

namespace pipkin {
namespace {

class FondantDough : public RollingTest {
protected:
    FondantDough() {
        // An empty scene of this name is enough for the smoothing step to hand over and be seen to
        // arrive.
        useScene({343, "FundateCakeDecortionPart", [](Stage&) {}, Orientation::Portrait});
    }

    long played(std::string_view sound) const { return std::ranges::count(soundsPlayed, sound); }

    /// Opens the table scene and tips the dough out, up to the pin being in place.
    DoghDragScripts& tipTheDoughOut() {
        launch("FundateCakeDoughPrePare");
        run(0.5f);
        tap(object("bowl"));
        auto& pin = *object("touch area").get<DoghDragScripts>();
        // This is an EXPECT because a failed ASSERT returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(runUntil([&] { return pin.CandragAble; }, 4));
        return pin;
    }
    /// How far the lump of dough has spread.
    float spread() { return object("lump").scale().x; }
};

TEST_F(FondantDough, TheBowlTipsTheDoughOutOnceOnATapAfterItHasComeIn) {
    launch("FundateCakeDoughPrePare");
    auto& step = *object("dough step").get<DoughPrePareRub>();
    // On its way in it takes no tap.
    tap(object("bowl"));
    // Still off, as the tap came before the bowl was in place.
    EXPECT_FALSE(step.BowlDropAnim->enabled());
    run(0.5f);
    EXPECT_TRUE(step.ClickIndi->isActive());
    tap(object("bowl"));
    tap(object("bowl"));
    EXPECT_FALSE(step.ClickIndi->isActive());
    run(1.5f);
    EXPECT_FALSE(step.RubOf->isActive());
    EXPECT_TRUE(step.RubOn->isActive());
    // One sound for two taps shows that the second did not tip the bowl again.
    EXPECT_EQ(played("cake/dough_drop"), 1);
}

TEST_F(FondantDough, TheDoughRollsOnlyWhileThePinIsHeldAndGoesOnWhereItStopped) {
    launch("FundateCakeDoughPrePare");
    run(0.5f);
    tap(object("bowl"));
    auto& pin = *object("touch area").get<DoghDragScripts>();
    pressBeforeItIsInPlace(pin);
    const float lump = spread();
    // `pin.fillAmount` is the bar's renderer; the number compared below is that renderer's own
    // `fillAmount`.
    const SpriteRenderer& bar = *pin.fillAmount;
    EXPECT_EQ(bar.fillAmount, 0);

    press(pinAt());
    run(1.5f);
    EXPECT_TRUE(controller().startVibrating);
    EXPECT_TRUE(pin.RubingClip->isPlaying());
    release();
    const float rolled = spread();
    EXPECT_GT(rolled, lump);
    EXPECT_TRUE(pin.Indicator->isActive());
    EXPECT_FALSE(controller().startVibrating);
    EXPECT_FALSE(pin.RubingClip->isPlaying());
    const float filled = bar.fillAmount;
    EXPECT_GT(filled, 0.2f);
    run(1);
    EXPECT_EQ(spread(), rolled);
    EXPECT_EQ(bar.fillAmount, filled) << "the bar waits with the dough";

    // Held again, it goes on from there, and past the last stretch a release no longer stops it.
    press(pinAt());
    run(0.3f);
    EXPECT_GT(spread(), rolled);
    run(1.8f);
    // After 1.5 + 0.3 + 1.8 = 3.6 s of holding, the roll is in its last stretch and ends without
    // the finger.
    EXPECT_FALSE(pin.CanDisbale);
    release();
    ASSERT_TRUE(runUntil([&] { return pin.ended(); }, 1));
    EXPECT_EQ(bar.fillAmount, 1);
    EXPECT_FALSE(pin.CandragAble);
    EXPECT_FALSE(controller().startVibrating);
    press(pinAt());
    EXPECT_FALSE(pin.RubingClip->isPlaying());
    release();

    ASSERT_TRUE(runUntilScene("FundateCakeDoughOnCake", 2));
    // One start and one completion, although the roll was made in two holds.
    EXPECT_EQ(reports("DoughFlateWithRoller", "Start"), 1);
    EXPECT_EQ(reports("DoughFlateWithRoller", "Complete"), 1);
}

TEST_F(FondantDough, LeavingMidRollStopsTheVibration) {
    tipTheDoughOut();
    press(pinAt());
    run(0.5f);
    // Without this the last check would pass even if the vibration had never begun.
    ASSERT_TRUE(controller().startVibrating);
    // Leaving while the pin is still held down.
    goTo(kCakeHomeScene);
    release();
    EXPECT_FALSE(controller().startVibrating);
}

TEST_F(FondantDough, TheRollingStepsAskForAnInterstitialOnlyWhenAllowedAndSwitchedOn) {
    // The return type is spelled out because the lambda would otherwise drop the reference and
    // return by value.
    checkTheEnds([&]() -> DoughRolling& { return tipTheDoughOut(); },
                 [] { LevelConteroller::Instance->ScaneName = "Oven"; }, "FundateCakeDoughOnCake", 7);
}

TEST_F(FondantDough, TheHandsSmoothTheLaidDoughIntoACoverOverTheWholeCake) {
    launch("FundateCakeDoughOnCake");
    auto& pin = *object("touch area").get<DoghDragScripts_2>();
    Object& drape = object("drape");
    auto& cover = *object("cover").get<SpriteRenderer>();
    ASSERT_TRUE(runUntil([&] { return pin.CandragAble; }, 3));
    EXPECT_TRUE(drape.isActive());
    EXPECT_EQ(cover.fillAmount, 0);
    // The smooth cover shows only above the mask's lower edge, which the pin carries down the cake.
    Object& smoothed = object("smoothed");
    // With a cover of height h, the edge must end below this value minus h; higher up, it would
    // leave the foot of the cover masked.
    const float edgeAtStart = smoothed.localPosition().y;

    followHandsUntil([&] { return pin.ended(); });
    EXPECT_EQ(cover.fillAmount, 1);
    EXPECT_LT(smoothed.localPosition().y, edgeAtStart - cover.object().rectSize.y)
        << "the cover is shown from its top to its foot";
    // The drape must be gone at the end, so that only the smooth cover is left on the cake.
    EXPECT_FALSE(drape.isActive());
    ASSERT_TRUE(runUntilScene("FundateCakeDecortionPart", 2));
    EXPECT_EQ(reports("DoughFlateOnCake", "Start"), 1);
    EXPECT_EQ(reports("DoughFlateOnCake", "Complete"), 1);
}

}  // namespace
}  // namespace pipkin
