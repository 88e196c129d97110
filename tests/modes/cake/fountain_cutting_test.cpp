/*
 * Plays the fountain cake's cutting scene: a knife is picked, the top is sawn off, a jug pours the
 * filling and the top jumps back on before the coating scene opens. The cutting step leads to the
 * filling step through its NextObject, which stays inactive until the top is off. The helpers
 * bring a test to the knives or to the jug, and the flavour for the jug is taken from the
 * controller.
 */
#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fountain/cutting_steps.h"
#include "modes/cake/loading/holding_card.h"

namespace pipkin {
namespace {

class FountainCutting : public CakeTest {
protected:
    FountainCutting() {
        // The coating scene is replaced by a counter, so a test can tell leaving once from leaving
        // twice.
        useScene({353, "Coating", [this](Stage&) { ++coatings; }, Orientation::Portrait});
    }

    CakeCuttings& cut() { return *object("cutting step").get<CakeCuttings>(); }
    // Reached through the cutting step, since its object is inactive until the cut is done.
    CholateDropOnCake& fill() { return *cut().NextObject->get<CholateDropOnCake>(); }
    // Compares the ending alone, so the level and scene in front do not matter. The slash in
    // "/Sknife_1" makes the last part match as a whole.
    long events(std::string_view ending) const {
        return std::ranges::count_if(customEvents(), [&](const std::string& event) { return event.ends_with(ending); });
    }

    /// Opens the scene and waits until the knife bar has popped in.
    void toTheKnives() {
        launch("CakeCutting2");
        run(0.5f);
    }
    /// Picks the first knife and cuts, then waits for the jug to be ready over the cake.
    void toTheJug(int flavour) {
        toTheKnives();
        // Opened directly, this scene has had no melting scene before it to choose a flavour. It
        // is set here while the jug step is still inactive, so the step finds it when it wakes.
        controller().CholateOrVanellaIndux = flavour;
        tap(object("knife_0"));
        run(0.5f);
        tap(object("blade"));
        // The pointer is tested first because the wait begins before the filling step is active.
        ASSERT_TRUE(runUntil([&] { return fill().JugBtn && fill().JugBtn->enabled(); }, 8));
    }

    int coatings = 0;
};

TEST_F(FountainCutting, TheKnifeBarGoesWithTheFirstPickAndALaterPressChangesNothing) {
    toTheKnives();
    EXPECT_FALSE(cut().knife->isActive());
    tap(object("knife_1"));
    EXPECT_TRUE(cut().knife->isActive());
    EXPECT_TRUE(cut().Indicator->isActive()) << "the hand moves to the knife";
    EXPECT_EQ(cut().KnifeImage->sprite, Art("cake/layer/knife_1"));
    // A press while the bar leaves neither changes the knife nor reports again.
    cut().SelectKnife(0);
    run(0.5f);
    EXPECT_FALSE(object("knife choices").isActive());
    EXPECT_EQ(cut().KnifeImage->sprite, Art("cake/layer/knife_1"));
    EXPECT_EQ(events("/Sknife_1"), 1);
    EXPECT_EQ(events("/Sknife_0"), 0);
    EXPECT_EQ(events("/cuttingSt"), 1);
    EXPECT_TRUE(cut().ClikKnifeBtn->enabled());
}

TEST_F(FountainCutting, TheLockedKnifeIsChosenOnceItsVideoIsEarned) {
    // Turned on before the launch, because the locked knife opens through a rewarded video and the
    // test has to wait for one to be ready.
    options.adFacade = true;
    toTheKnives();
    waitForVideo();
    tap(object("knife_2_fountain_cake"));
    earnVideo();
    EXPECT_EQ(cut().KnifeImage->sprite, Art("cake/layer/knife_2"));
    EXPECT_TRUE(cut().knife->isActive());
}

TEST_F(FountainCutting, OneCutSawsOnceReportsItsStartTwiceAndSetsTheTopAside) {
    toTheKnives();
    tap(object("knife_0"));
    run(0.4f);
    // The pick has sent this first start. Sawing sends the second, and the double tap below must
    // not bring a third.
    EXPECT_EQ(events("/cuttingSt"), 1);
    tap(object("blade"));
    tap(object("blade"));
    EXPECT_FALSE(cut().Indicator->isActive());
    run(1);
    EXPECT_TRUE(cut().KnifeCuttingAnim[0]->object().isActive()) << "crumbs fall while it saws";
    EXPECT_TRUE(cut().CakeCutingClip->isPlaying());
    EXPECT_FALSE(cut().NextObject->isActive());

    ASSERT_TRUE(runUntil([&] { return cut().NextObject->isActive(); }, 4)) << "the jug comes once the top is off";
    EXPECT_FALSE(cut().CakeCutingClip->isPlaying());
    EXPECT_FALSE(cut().KnifeCuttingAnim[1]->object().isActive());
    EXPECT_EQ(cut().ToppartBeforeCutting->localPosition(), cut().tarPositonPostion);
    EXPECT_EQ(events("/cuttingSt"), 2);
    EXPECT_EQ(events("/cuttingcomplete"), 1);
    const std::vector<std::string> all = customEvents();
    // Searches from the end, so it gives reverse iterators, where greater means earlier in time.
    // If the list ends with cuttingSt, cuttingcomplete, they lie 1 and 0 steps from the end, and 1
    // > 0 holds. An ending that is absent would give rend(), greater than the rest; the counts
    // above rule that out.
    const auto last = [&](std::string_view ending) {
        return std::ranges::find_if(all.rbegin(), all.rend(), [&](const auto& e) { return e.ends_with(ending); });
    };
    EXPECT_GT(last("/cuttingSt"), last("/cuttingcomplete")) << "the second start comes right before the completion";
}

TEST_F(FountainCutting, TheJugPoursTheLevelsFlavourAndTheTopJumpsBackOn) {
    struct Flavour {
        int index;
        std::string_view filling, stream, other;
    };
    for (const Flavour f : {Flavour{0, "filling", "stream", "filling vanilla"},
                            Flavour{1, "filling vanilla", "stream vanilla", "filling"}}) {
        SCOPED_TRACE(f.filling);
        // Both rounds share one fixture, so the count of 1 left by the first has to be cleared
        // before the scene is launched again.
        coatings = 0;
        toTheJug(f.index);
        const bool vanilla = f.index == 1;
        EXPECT_EQ(fill().Juglayer->isActive(), !vanilla);
        EXPECT_EQ(fill().JuglayerV->isActive(), vanilla);
        EXPECT_FALSE(object(f.other).isActive()) << "the other flavour's filling stays hidden";

        tap(object("front"));
        tap(object("front"));
        EXPECT_FALSE(fill().FlourIndicator->isActive());
        run(2);
        EXPECT_TRUE(object(f.stream).get<ParticleSystem>()->isPlaying());
        EXPECT_TRUE((vanilla ? fill().JugTigeltLayerV : fill().JugTigeltLayer)->isActive());
        // Once the jug is tipped its upright layers are both hidden, and the tilted layer of the
        // chosen flavour stands in for them.
        EXPECT_FALSE(fill().Juglayer->isActive() || fill().JuglayerV->isActive());
        EXPECT_TRUE(fill().WaterDropclip->isPlaying());
        EXPECT_GT(object(f.filling).scale().x, 0.3f) << "the filling spreads while it pours";

        ASSERT_TRUE(runUntil([&] { return coatings > 0; }, 8));
        // One more second gives a second pour or scene change time to show up in the count.
        run(1);
        EXPECT_EQ(coatings, 1) << "one tap, one pour, one next scene";
    }
}

TEST_F(FountainCutting, TheEndOfTheFillingLandsTheTopAndGoesOnThroughAnAdWhenOneIsDue) {
    options.adFacade = true;
    toTheJug(0);
    controller().FixedOrVariableAdValue = 1;
    // Waiting comes before the tap, so that an interstitial is ready when the filling ends and the
    // way on leads through the holding scene.
    ASSERT_TRUE(runUntil([] { return GameController::ShouldShowAd(); }, 60)) << "no interstitial became ready";
    tap(object("front"));
    ASSERT_TRUE(runUntil([&] { return fill().FlourFinishParticle->isPlaying(); }, 8));
    // The top has to land exactly where it stood at first, with the filling at full size under it.
    EXPECT_EQ(fill().Toppart->localPosition(), fill().InitialPostion);
    EXPECT_EQ(object("filling").scale(), Vec2(1, 1));
    EXPECT_FALSE(fill().WaterDropclip->isPlaying());
    ASSERT_TRUE(runUntilScene(kCakeHoldingScene, 3)) << "the ad's holding scene stands in first";
    ASSERT_TRUE(runUntilScene("Coating", 10));
    run(1);
    EXPECT_EQ(coatings, 1);
}

}  // namespace
}  // namespace pipkin
