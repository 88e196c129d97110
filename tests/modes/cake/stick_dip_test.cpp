/*
 * Plays the step in which a shape is picked, the sticks come over a fountain, and two dips coat
 * them before the next scene opens. The controller carries flavour and shape between scenes, so
 * the helpers set the flavour first and then reopen the scene to let the step dress itself. From
 * there the tests tap and run for fixed times, reading the coat's edge, the button's state and the
 * reports. Much of the checking concerns presses that come too often or too early.
 */
#include <fmt/format.h>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fountain/sticks_dip.h"

namespace pipkin {
namespace {

class StickDip : public CakeTest {
protected:
    StickDip() {
        useScene({356, "DecoratingStickon", [this](Stage&) { ++nextScenes; }, Orientation::Portrait});
    }

    StickDipOnFountain& step() { return *object("dipping step").get<StickDipOnFountain>(); }

    /// Opens the scene in a flavour, as a scene of the running level does.
    void openIn(int flavour) {
        // The launch provides a running controller to hold the flavour, and the scene is then
        // opened a second time because the step takes its pictures from the flavour as it starts.
        launch("StickDip");
        controller().CholateOrVanellaIndux = flavour;
        goTo("StickDip");
        ASSERT_TRUE(runUntil([&] { return step().TopBtns->isActive(); }, 1));
        run(0.5f);
    }
    /// Picks a shape and runs until the sticks wait over the fountain.
    void toTheSticks(int shape = 0) {
        tap(object(fmt::format("stick_{}", shape)));
        // The button is enabled only while the sticks wait for a tap, so it marks the end of their
        // approach.
        ASSERT_TRUE(runUntil([&] { return step().StickBtn->enabled(); }, 2));
    }
    /// Taps the waiting sticks and runs until they are out of the fountain again.
    void dip() {
        tap(object("bow"));
        // Long enough for one whole dip; by then the button is off again and the coat's new edge
        // is in place.
        run(3.8f);
    }
    /// Where the edge of a stick's coat lies.
    float coatLine(std::size_t stick) { return step().CoatLines[stick]->localPosition().y; }
    bool sticksOverTheFountain() {
        // Compared in canvas units, where a distance below 1 counts as having arrived.
        return distance(step().FlourMoveTransform->anchoredPosition(), step().FlourTargetPos) < 1;
    }

    int nextScenes = 0;
};

TEST_F(StickDip, EachFlavourDressesTheButtonsTheSticksAndTheFlow) {
    // Any flavour but chocolate counts as vanilla.
    for (const auto& [flavour, vanilla] : {std::pair{0, false}, {1, true}, {2, true}}) {
        SCOPED_TRACE(fmt::format("flavour {}", flavour));
        openIn(flavour);
        StickDipOnFountain& dipping = step();
        // Each button's picture stands at the same index in both flavour lists, so one index
        // checks the button against the list in use.
        for (std::size_t i = 0; i < dipping.UiIMages.size(); ++i) {
            EXPECT_EQ(dipping.UiIMages[i]->sprite, (vanilla ? dipping.UIvanellaSp : dipping.UiCholateSp)[i]);
        }
        // Index 1 is the vanilla stream and index 0 the chocolate one; exactly one of them may
        // run.
        EXPECT_EQ(dipping.ParticleHolds[1]->isActive(), vanilla) << "the fountain runs with the flavour";
        EXPECT_EQ(dipping.ParticleHolds[0]->isActive(), !vanilla);
        // Shape 1 and not the helper's default 0, so that a pick which was ignored would show in
        // the pictures.
        toTheSticks(1);
        EXPECT_EQ(controller().DipStickShape, 1);
        for (const Ref<SpriteRenderer>& coat : dipping.StickRose) {
            EXPECT_EQ(coat->sprite, (vanilla ? dipping.vanellaSp : dipping.CholateSp)[1]);
        }
        EXPECT_EQ(dipping.StickBare[0]->sprite, dipping.BareSp[1]) << "the bare heads take the shape too";
    }
}

TEST_F(StickDip, TheShapeBarGoesWithThePickSoTheSticksComeOnlyOnce) {
    openIn(0);
    tap(object("stick_0"));
    tick();
    // While the bar is still on its way out, a second shape is pressed.
    tap(object("stick_1"));
    ASSERT_TRUE(runUntil([&] { return !step().TopBtns->isActive(); }, 1));
    EXPECT_EQ(controller().DipStickShape, 0);
    EXPECT_EQ(step().StickRose[0]->sprite, step().CholateSp[0]);
    ASSERT_TRUE(runUntil([&] { return step().StickBtn->enabled(); }, 2));
    // A second approach would move the sticks away from the fountain, so finding them still there
    // after another second rules it out.
    run(1);
    EXPECT_TRUE(sticksOverTheFountain()) << "no second approach";
    // Called directly, past the bar that is already gone, so the step itself has to refuse a late
    // pick.
    step().SelectFlowers(2);
    run(0.2f);
    EXPECT_TRUE(sticksOverTheFountain());
    EXPECT_EQ(controller().DipStickShape, 0);
}

TEST_F(StickDip, TheLockedShapeIsPickedOnceItsVideoIsWatched) {
    options.adFacade = true;
    openIn(0);
    // The video has to be ready before the locked shape is tapped, since the test is about the
    // pick waiting for the reward.
    waitForVideo();
    tap(object("stick_2_fountain_cake"));
    run(0.5f);
    EXPECT_EQ(step().FlourMoveTransform->anchoredPosition(), step().FlourInitialPos) << "no sticks before the video";
    earnVideo();
    EXPECT_EQ(controller().DipStickShape, 2);
    ASSERT_TRUE(runUntil([&] { return step().StickBtn->enabled(); }, 2));
    EXPECT_EQ(step().StickRose[0]->sprite, step().CholateSp[2]);
    EXPECT_FALSE(step().TopBtns->isActive());
}

TEST_F(StickDip, TwoDipsCoatTheSticksAndTheNextSceneFollowsOnce) {
    // The ad value chooses the route to the next scene, and both routes must open it exactly once.
    for (const int adValue : {0, 1}) {
        SCOPED_TRACE(fmt::format("ad value {}", adValue));
        nextScenes = 0;
        openIn(0);
        controller().FixedOrVariableAdValue = adValue;
        toTheSticks();
        EXPECT_TRUE(step().FlourIndicator->isActive());
        EXPECT_TRUE(step().Dragobejct->isActive());
        EXPECT_EQ(coatLine(0), step().CoatLineAt[0]) << "the sticks come bare";

        // Two taps in a row on one approach must count as a single dip, which the count of 1 below
        // confirms.
        tap(object("bow"));
        tap(object("bow"));
        EXPECT_FALSE(step().FlourIndicator->isActive());
        EXPECT_FALSE(step().Dragobejct->isActive());
        run(3.8f);
        EXPECT_EQ(step().DipCount, 1) << "one approach takes one tap";
        // The three edge positions are indexed by dips made: 0 is bare, 1 half coated and 2 whole.
        EXPECT_EQ(coatLine(0), step().CoatLineAt[1]) << "half coated";
        EXPECT_FALSE(step().StickBtn->enabled());

        // They go back, come again, and the second dip coats them whole.
        ASSERT_TRUE(runUntil([&] { return step().StickBtn->enabled(); }, 2));
        dip();
        EXPECT_EQ(step().DipCount, 2);
        EXPECT_EQ(coatLine(2), step().CoatLineAt[2]) << "coated whole";
        ASSERT_TRUE(runUntil([&] { return nextScenes > 0; }, 4));
        // Two more seconds for a second load to show itself before the count is taken.
        run(2);
        EXPECT_EQ(nextScenes, 1);
        // The start is reported for each dip and the end once for the whole step, hence 2 against
        // 1.
        EXPECT_EQ(reports("DipStickOnFountain", "Start"), 2);
        EXPECT_EQ(reports("DipStickOnFountain", "Complete"), 1);
        // The ad path names the next scene itself, under its own call-back.
        EXPECT_EQ(controller().AfterCallingInterstatialads, adValue == 1 ? StickDipOnFountain::kAdCallBack : 0);
    }
}

TEST_F(StickDip, TheEndParticlesAreTheControllersSceneToSwitchOff) {
    for (const bool particles : {true, false}) {
        SCOPED_TRACE(particles ? "with the end particles" : "without");
        openIn(0);
        controller().canEndParticlePlay = particles;
        // Taken before the dips, so that the differences below count only the reports made in this
        // pass.
        const long completed = reports("DipStickOnFountain", "Complete");
        toTheSticks();
        dip();
        ASSERT_TRUE(runUntil([&] { return step().StickBtn->enabled(); }, 2));
        tap(object("bow"));
        // About 4.1 s after the second tap the end particles are playing and the step is still
        // open; without them its end is already reported. The 2 s that follow bring both cases to
        // one report.
        run(3.7f + 0.4f);
        EXPECT_EQ(step().CholateParticle->isPlaying(), particles);
        EXPECT_EQ(step().ToolFinash->isPlaying(), particles);
        // Without them the sticks leave at once; with them, two seconds on.
        EXPECT_EQ(reports("DipStickOnFountain", "Complete") - completed, particles ? 0 : 1);
        run(2);
        EXPECT_EQ(reports("DipStickOnFountain", "Complete") - completed, 1);
    }
}

}  // namespace
}  // namespace pipkin
