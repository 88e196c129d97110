/*
 * Plays the doll cake's cutting step from the choice of a knife to the finished coat, then tries
 * two drag components by themselves. The DollCutting helpers follow the step's own order: a knife
 * is chosen before the cut, and the cut brings the spoon, so toTheSpoon starts with toTheKnives
 * and rubOver expects the spoon to be out. From there the tests go on by touch or by direct calls
 * to the mask and Lvl4Controller, and check scene objects, reported events and how often the next
 * scene was built. ClampDrags checks positions while a press is held and after its release.
 */
#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/levels/doll/cake_cuttings_lvl4.h"
#include "modes/cake/levels/doll/coating_mask.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/steps/drag_clamp.h"

namespace pipkin {
namespace {

class DollCutting : public CakeTest {
protected:
    DollCutting() {
        // The following scene is replaced by a builder that only counts, so a step that finishes
        // twice shows up as a count of 2.
        useScene({348, "DecoreLvl4", [this](Stage&) { ++decorations; }, Orientation::Portrait});
    }

    CakeCuttingslvl4& step() { return *object("cutting step").get<CakeCuttingslvl4>(); }
    CoatingMask& coat() { return *object("coating mask").get<CoatingMask>(); }
    long events(std::string_view ending) const {
        // Only the tail is compared, so the prefixes in front of an event's name do not matter.
        return std::ranges::count_if(customEvents(), [&](const std::string& event) { return event.ends_with(ending); });
    }

    /// Opens the scene and runs until the knives are offered.
    void toTheKnives() {
        launch("CakeCuttingLvl4");
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(runUntil([&] { return step().knifeBtns->isActive(); }, 3));
        run(0.5f);
    }
    /// Picks the free knife, cuts, and runs until the spoon is out.
    void toTheSpoon() {
        toTheKnives();
        tap(object("knife_0"));
        run(0.5f);
        tap(object("blade"));
        ASSERT_TRUE(runUntil([&] { return step().coatingChamach->isActive(); }, 6));
        run(0.5f);
    }
    /// Takes the spoon up and rubs it over one patch, then lets go and waits for it to come back.
    void rubOver(int patch) {
        // The spoon's place is read anew for each press, because after a rub it rests wherever the
        // coat is still bare.
        press(object("spoon").position());
        moveTo(coat().patches[std::size_t(patch)]->object().position());
        tick(3);
        release();
        run(0.3f);
    }

    int decorations = 0;
};

TEST_F(DollCutting, EachKnifeChoiceShowsThatKnifeAndIsReported) {
    options.adFacade = true;
    toTheKnives();
    EXPECT_FALSE(step().knife->isActive());
    EXPECT_FALSE(step().Indicator->isActive());
    tap(object("knife_0"));
    EXPECT_TRUE(step().knife->isActive());
    EXPECT_TRUE(step().Indicator->isActive()) << "the hand moves to the knife";
    EXPECT_EQ(step().KnifeImage->sprite, Art("cake/doll/knife_0"));

    // The second knife is behind a video; once earned it is chosen as if tapped, and reported again.
    waitForVideo();
    tap(object("knife_1_doll_cake"));
    earnVideo();
    EXPECT_EQ(step().KnifeImage->sprite, Art("cake/doll/knife_1"));
    tap(object("knife_0"));
    // Two taps on the free knife give two reports. The tap that asks for the video adds none for
    // the second knife; its one report comes with the reward.
    EXPECT_EQ(events("/SelectKnife_0"), 2);
    EXPECT_EQ(events("/SelectKnife_1"), 1);
}

TEST_F(DollCutting, TheCutTakesTheTopOffOnceAndBringsTheSpoon) {
    toTheKnives();
    tap(object("knife_0"));
    run(0.5f);
    tap(object("blade"));
    // The second tap falls in the cut that the first began. The single Start and Complete counted
    // at the end show that it started no second one.
    tap(object("blade"));
    EXPECT_FALSE(step().Indicator->isActive());
    run(1);
    EXPECT_TRUE(step().KnifeCuttingAnim[0]->object().isActive()) << "crumbs fall while it saws";
    EXPECT_TRUE(step().CakeCutingClip->isPlaying());
    ASSERT_TRUE(runUntil([&] { return step().NextObject->isActive(); }, 4));
    EXPECT_FALSE(step().CakeCutingClip->isPlaying());
    EXPECT_FALSE(step().knife->isActive());
    EXPECT_EQ(step().bottomimage->sprite, step().bottomsprite);
    EXPECT_EQ(step().ToppartBeforeCutting->localPosition(), step().tarPositonPostion);
    ASSERT_TRUE(runUntil([&] { return step().FillBarHolds->isActive(); }, 2));
    tick();
    EXPECT_EQ(reports("cuttings", "Start"), 1);
    EXPECT_EQ(reports("cuttings", "Complete"), 1);
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Start"), 1) << "the spoon reports the coat's start";
}

TEST_F(DollCutting, RubbingShowsTheCoatWhereTheSpoonGoesAndTheSpoonWaitsWhereItIsStillBare) {
    toTheSpoon();
    auto& spoon = *object("spoon").get<DragClamp>();
    rubOver(0);
    EXPECT_TRUE(coat().patches[0]->revealed());
    EXPECT_FALSE(coat().patches[3]->revealed()) << "the far side is still bare";
    EXPECT_TRUE(spoon.Indicator->isActive());
    // It rests where the cream is still missing, with the hand on it.
    const Vec2 bare = *coat().stillBare();
    EXPECT_NEAR(distance(object("spoon").position(), bare), 0, 0.01f);
    // The search goes in list order, so the spoon's resting point must share its x with the first
    // patch not yet revealed. Its y is not compared.
    const auto firstBare = std::ranges::find_if(coat().patches, [](const auto& patch) { return !patch->revealed(); });
    EXPECT_NEAR(bare.x, (*firstBare)->object().position().x, 0.01f);
}

TEST_F(DollCutting, ThePatchesFillTheBarAndEightTenthsOfThemFinishTheCoat) {
    toTheSpoon();
    const SpriteRenderer& bar = *coat().bar;
    const int needed = coat().needed();
    ASSERT_EQ(needed, 10);
    // Patches 0 to 8 are revealed here, and patch 0 once more below, which must not pass for the
    // tenth.
    for (int i = 0; i < needed - 1; ++i) coat().reveal(*coat().patches[std::size_t(i)]);
    coat().reveal(*coat().patches[0]);
    run(0.3f);
    EXPECT_EQ(coat().revealedCount(), needed - 1) << "a patch counts once";
    // The fill is measured against the patches needed, not against all there are: 9 of 10 gives
    // 0.9.
    EXPECT_NEAR(bar.fillAmount, 0.9f, 0.01f);
    EXPECT_FALSE(coat().complete());
    EXPECT_FALSE(coat().whole->isActive());

    // No frame runs between this tenth patch and the checks after it, so completion, the whole
    // coat and the jump of the count to all patches must happen within the call.
    coat().reveal(*coat().patches[std::size_t(needed - 1)]);
    EXPECT_TRUE(coat().complete());
    EXPECT_TRUE(coat().whole->isActive());
    EXPECT_EQ(coat().revealedCount(), int(coat().patches.size())) << "then the whole coat shows";
    run(0.3f);
    EXPECT_EQ(bar.fillAmount, 1);
    // With its collider off a DragClamp moves nothing, so the finished coat cannot be rubbed
    // further.
    EXPECT_FALSE(step().DragCollider->enabled());
    ASSERT_TRUE(runUntil([&] { return decorations == 1; }, 5));
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Complete"), 1);
}

TEST_F(DollCutting, TheCoatEndsOnceHoweverOftenItIsReported) {
    toTheSpoon();
    Lvl4Controller& controller = *Lvl4Controller::Instance;
    // The end is called at different stages: twice within one frame, again half a second later,
    // and once more while the plate is leaving. A guard lifted at any of these would give a second
    // report or a second scene.
    controller.MaskComplete();
    controller.MaskComplete();
    run(0.5f);
    controller.MaskComplete();
    ASSERT_TRUE(runUntil([&] { return step().BottomPlate->anchoredPosition().x > 100; }, 3)) << "the plate leaves";
    controller.MaskComplete();
    // Waits for more than 0 rather than exactly 1, and the extra second below leaves time for a
    // late second load to be counted.
    ASSERT_TRUE(runUntil([&] { return decorations > 0; }, 4));
    run(1);
    EXPECT_EQ(decorations, 1);
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Complete"), 1);
}

/// A spatula and a handle that drags a lid within a box, on a canvas of their own.
class ClampDrags : public CakeTest {
protected:
    ClampDrags() {
        useScene({349, "Clamps",
                  [](Stage& stage) {
                      // The tests launch this scene directly instead of entering the mode first,
                      // so the scene sets the mode up itself.
                      ensureCakeMode(4);
                      const Node canvas = stage.canvas("canvas");
                      // Made inactive so that a test can set lvlNo and CoatingLayarParticle before
                      // the component wakes and its particle is chosen.
                      const Node spatula = canvas.child("spatula").at(-200, 0).box2D({200, 200}).inactive();
                      auto& clamp = spatula.add<DragClamp>();
                      clamp.Collider2d = spatula.get<BoxCollider2D>();
                      clamp.RectPos = spatula;
                      clamp.InitialPoition = {-200, 0};
                      clamp.Indicator = canvas.child("hand");
                      clamp.DownParticle = {canvas.child("pink").inactive(), canvas.child("brown").inactive()};
                      const Node handle = canvas.child("handle").at(300, 0).box2D({200, 200});
                      const Node lid = canvas.child("lid").at(300, 0);
                      auto& reference = handle.add<DragClampReferenceObj>();
                      // Touch and movement are split here: the collider belongs to the handle,
                      // while RectPos is the lid. The spatula uses itself for both.
                      reference.Collider2d = handle.get<BoxCollider2D>();
                      reference.RectPos = lid;
                      reference.InitialPoition = {300, 0};
                      // The limits are in the world units of position(), unlike InitialPoition,
                      // which is in the canvas units of anchoredPosition().
                      reference.limitXMin = 2;
                      reference.limitXMax = 4;
                      reference.limitYMin = -1;
                      reference.limitYMax = 1;
                  },
                  Orientation::Portrait});
    }

    DragClamp& spatula() { return *object("spatula").get<DragClamp>(); }
};

TEST_F(ClampDrags, TheSpatulaFollowsTheFingerAndSpringsBackInAFifthOfASecond) {
    launch("Clamps");
    for (const int lvlNo : {4, 0}) {
        SCOPED_TRACE(fmt::format("level design {}", lvlNo));
        controller().CoatingLayarParticle = 1;
        spatula().lvlNo = lvlNo;
        object("spatula").setActive(true);
        tick();
        // Level 4 takes the first particle although CoatingLayarParticle is 1; for 0 the second is
        // expected, at the index that field holds.
        const Ref<Object> expected = spatula().DownParticle[lvlNo == 4 ? 0 : 1];
        EXPECT_EQ(spatula().CurrentSelectePartice, expected);

        const Vec2 start = object("spatula").position();
        press(start + Vec2{0.5f, 0});
        // The grip is kept: pressed 0.5 right of the centre and moved to 3.5, the spatula stands
        // at 3, not under the finger.
        moveTo(start + Vec2{3.5f, 4});
        tick();
        EXPECT_FALSE(spatula().Indicator->isActive());
        EXPECT_TRUE(expected->isActive());
        EXPECT_NEAR(distance(object("spatula").position(), start + Vec2{3, 4}), 0, 0.01f) << "anywhere on screen";
        release();
        EXPECT_FALSE(expected->isActive());
        run(0.1f);
        // It was let go 5 units away (3 across, 4 up), so after 0.1 seconds it must still be on
        // its way; by 0.22 it must be home exactly.
        EXPECT_GT(distance(object("spatula").position(), start), 0.5f);
        run(0.12f);
        EXPECT_EQ(object("spatula").anchoredPosition(), Vec2(-200, 0));
        // A fresh scene gives the next pass a spatula that is inactive again.
        launch("Clamps");
    }
}

TEST_F(ClampDrags, WithItsColliderOffTheSpatulaMovesNothing) {
    launch("Clamps");
    object("spatula").setActive(true);
    tick();
    int releases = 0;
    spatula().released.connect([&] { ++releases; });
    const Vec2 start = object("spatula").position();
    press(start);
    // Switched off after the press, so a drag already begun must stop moving the spatula too.
    spatula().Collider2d->setEnabled(false);
    moveTo(start + Vec2{2, 2});
    tick(2);
    release();
    run(0.3f);
    EXPECT_EQ(object("spatula").position(), start);
    EXPECT_EQ(releases, 1) << "the scene still hears that it was let go, to stop its sound";
}

TEST_F(ClampDrags, TheReferenceDragKeepsItsObjectInItsBox) {
    launch("Clamps");
    const Vec2 start = object("handle").position();
    press(start);
    moveTo(start + Vec2{9, -9});
    tick(2);
    // Each axis is held by itself: 9 to the right stops at limitXMax, 4, and 9 down at limitYMin,
    // -1.
    EXPECT_EQ(object("lid").position(), Vec2(4, -1));
    EXPECT_EQ(object("handle").position(), start) << "it drags the lid, not itself";
    moveTo(start + Vec2{-0.5f, 0.5f});
    tick();
    // Back inside the box the lid is at the finger's offset again at once; the distance dragged
    // beyond the limits is not carried over.
    EXPECT_NEAR(distance(object("lid").position(), start + Vec2{-0.5f, 0.5f}), 0, 0.01f);
    release();
    run(0.25f);
    EXPECT_EQ(object("lid").anchoredPosition(), Vec2(300, 0));
}

}  // namespace
}  // namespace pipkin
