/*
 * Plays the coating step of the fountain level: a colour is picked, a spatula is dragged from its
 * bowl to the cake, and a sprite mask spreads to reveal the coat. The tests follow that order
 * through helpers, each of which takes the scene one stage further. The decorating scene is
 * replaced by an empty one that counts its own openings, which shows whether the step finishes
 * once. Colours, flavour and level number are held in the controller, so they are set or read
 * there.
 */
#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/layer/coating_colours.h"
#include "modes/cake/levels/layer/coating_on_cake.h"
#include "modes/cake/steps/drag_clamp.h"
#include "modes/cake/steps/mix_controller.h"
#include "modes/cake/switches/boards.h"
#include "platform/collider.h"

namespace pipkin {
namespace {

class Coating : public CakeTest {
protected:
    Coating() {
        // The builder runs each time the scene opens, so the counter tells a single finish from a
        // repeated one.
        useScene({354, "Decorating", [this](Stage&) { ++decorations; }, Orientation::Portrait});
    }

    /// Opens the scene on the fountain level, in that flavour.
    void openOnLevelTwo(int flavour = 1) {
        // The controller must exist before its values can be set, so the scene is opened twice:
        // the second opening is built with the level and flavour in place.
        launch("Coating");
        controller().CurrentLvlNo = 2;
        controller().CholateOrVanellaIndux = flavour;
        goTo("Coating");
    }
    void toTheColours() {
        // The colours appear only after the cake has landed; the half second after that gives
        // their bar time to settle before a tap.
        ASSERT_TRUE(runUntil([&] { return step().CoatingSelection->isActive(); }, 3));
        run(0.5f);
    }
    /// Picks a colour and runs until the spatula stands in its bowl.
    void toTheSpatula(int colour = 0) {
        toTheColours();
        step().SelectCoatingLayer(colour);
        run(0.6f);
    }
    // The press has to start on the spatula for the drag to take hold. The three ticks give the
    // mask a chance to notice the touch before the release.
    void spatulaOnto(Vec2 world) {
        press(spatula().position());
        moveTo(world);
        tick(3);
        release();
    }

    CoatingOnCake& step() { return *object("coating step").get<CoatingOnCake>(); }
    Object& spatula() { return object("spatula"); }
    Object& mask() { return object("Eyemask"); }
    static MixLvl1Controller& level() { return *MixLvl1Controller::Instance; }

    int decorations = 0;
};

TEST_F(Coating, OnLevelTwoTheFilledCakeIsCoatedByFollowingTheHandsAndTheDecoratingFollows) {
    openOnLevelTwo(1);
    EXPECT_FALSE(step().CoatingSelection->isActive()) << "the colours wait for the cake to land";
    EXPECT_TRUE(object("filling").isActive());
    EXPECT_EQ(object("filling").get<SpriteRenderer>()->sprite, step().CholateOrVanellaSp[1]) << "in vanilla";
    EXPECT_NE(step().CholateOrVanellaSp[1], step().CholateOrVanellaSp[0]);
    EXPECT_TRUE(findObject("orderCard")) << "the fountain's order stays in sight";
    EXPECT_FALSE(mask().get<SpriteMask>()->enabled());

    followHandsUntil([&] { return mask().get<SpriteMask>()->enabled(); });
    EXPECT_EQ(controller().CoatingLayarParticle, 0) << "the hand points at the first free colour";
    // Dragging is shut off as soon as the coat starts to show, so the spatula cannot be taken up
    // again while it spreads.
    EXPECT_FALSE(level().DragCollider->enabled());
    followHandsToScene("Decorating");
    EXPECT_EQ(decorations, 1);
    EXPECT_EQ(controller().AfterCallingInterstatialads, 3);
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Start"), 1);
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Complete"), 1);
    // The completion is a custom event only.
    EXPECT_TRUE(std::ranges::none_of(gameEvents(), [](const std::string& name) { return name.ends_with("cm"); }));
}

TEST_F(Coating, EachColourDressesTheBowlTheCakeAndTheSpatulaAndOnlyTheFirstChoiceCounts) {
    // Opens the level anew for every colour, because a choice is final within one visit.
    for (int colour = 0; colour < kCoatingColours; ++colour) {
        SCOPED_TRACE(colour);
        openOnLevelTwo();
        toTheSpatula(colour);
        // Asks for the following colour, with the last wrapping to 0. Every check below still
        // expects the first choice.
        step().SelectCoatingLayer((colour + 1) % kCoatingColours);
        EXPECT_EQ(controller().CoatingLayarParticle, colour);
        EXPECT_EQ(step().bowlImage->sprite, coatingArt("bowl_coating", colour));
        EXPECT_EQ(step().bottomplateCoatinglayerRendere->sprite, coatingArt("cake_coated", colour));
        EXPECT_EQ(step().ChamachImage->sprite, coatingArt("spatula_coat", colour));
        const DragClamp& clamp = *spatula().get<DragClamp>();
        EXPECT_EQ(clamp.CurrentSelectePartice, clamp.DownParticle[std::size_t(colour)]) << "drips of that colour";
    }
    // The sprite checks above would pass emptily if all colours shared one picture. The next line
    // covers the range: an index one past the end falls back to the picture of colour 0.
    EXPECT_NE(coatingArt("cake_coated", 1), coatingArt("cake_coated", 0));
    EXPECT_EQ(coatingArt("cake_coated", kCoatingColours), coatingArt("cake_coated", 0));
}

TEST_F(Coating, TheLockedColoursWaitForAVideoAndAreChosenWhenItIsEarned) {
    // Set before the launch, since the game is started with these options.
    options.adFacade = true;
    openOnLevelTwo();
    toTheColours();
    waitForVideo();
    // A locked colour has two objects: the colour itself, which must not react, and the one over
    // it whose tap leads to the video.
    tap(object("coating_2"));
    EXPECT_FALSE(step().CoatingBowl->isActive()) << "a locked colour takes no tap";
    tap(object("coating_2_coating"));
    earnVideo();
    run(0.6f);
    EXPECT_TRUE(step().CoatingBowl->isActive());
    EXPECT_EQ(controller().CoatingLayarParticle, 2);
    EXPECT_FALSE(step().CoatingSelection->isActive()) << "the bar goes down as for a free colour";
}

TEST_F(Coating, TheCakeHasOneMaskAndItsFirstTouchSpreadsTheCoatOnceHoweverManyTouchesFollow) {
    openOnLevelTwo();
    toTheSpatula();
    // Counts by tag over all box colliders, because a lookup by name would return one object even
    // if a second mask were there.
    const auto masks = std::ranges::count_if(findAll<BoxCollider2D>(), [](const Ref<BoxCollider2D>& box) {
        return box->object().tag == TriggerMaskCount::kMaskTag;
    });
    ASSERT_EQ(masks, 1);
    // Taken before the first touch, since the spread shrinks the mask and then has to bring it
    // back to exactly this size.
    const Vec2 scale = mask().scale();

    press(spatula().position());
    moveTo(mask().position());
    tick(2);
    EXPECT_TRUE(mask().get<SpriteMask>()->enabled());
    EXPECT_FALSE(mask().get<BoxCollider2D>()->enabled());
    EXPECT_LT(mask().scale().x, scale.x) << "the coat spreads out from nothing";
    run(TriggerMaskCount::kSpread + 0.05f);
    EXPECT_EQ(mask().scale(), scale);

    // Touch after touch: the mask switched on again under the spatula, and the completion asked for again.
    for (int again = 0; again < 3; ++again) {
        mask().get<BoxCollider2D>()->setEnabled(true);
        tick(2);
        level().CheckIfEyesMaskComplete();
    }
    release();
    ASSERT_TRUE(runUntil([&] { return decorations > 0; }, 5));
    // Waits a further second after the first opening, so that a repeated completion would have
    // time to show up in the counts.
    run(1);
    EXPECT_EQ(decorations, 1);
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Complete"), 1);
}

TEST_F(Coating, LetGoShortOfTheCakeTheSpatulaGoesBackIntoTheBowlWithTheHand) {
    openOnLevelTwo();
    toTheSpatula();
    // Read while the spatula stands in its bowl; the drag below changes the position.
    const Vec2 rest = spatula().position();
    const DragClamp& clamp = *spatula().get<DragClamp>();
    // Down and to the right of the bowl, away from the cake.
    spatulaOnto(rest + Vec2{0.5f, -1.5f});
    // The hand is still hidden right after the release and comes back once the spatula is home,
    // within the 0.3 seconds run next.
    EXPECT_FALSE(clamp.Indicator->isActive());
    run(0.3f);
    EXPECT_NEAR(distance(spatula().position(), rest), 0, 0.01f);
    EXPECT_TRUE(clamp.Indicator->isActive());
    EXPECT_FALSE(mask().get<SpriteMask>()->enabled());
    // Unlike after a touch on the cake, dragging stays possible, so the player can try again.
    EXPECT_TRUE(level().DragCollider->enabled());
    EXPECT_EQ(reports("ScratchcoatingOnCake", "Complete"), 0);
}

}  // namespace
}  // namespace pipkin
