/*
 * Plays the making scene from the milk to the mixer and checks what each ingredient does on its
 * way into the bowl. The tests get to a step by following the hint hands until GameManager1's
 * shared Counter reaches a number, and then look closely at that step. The ingredients come one
 * after another, so a later one can be tested only after those before it have gone in. Counter
 * reaches 6 with the last ingredient, after which the mixer finishes the scene.
 */
#include "modes/numbered_donut/making/making.h"

#include <stdexcept>

#include "core/props/counter_shadow.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/making/making_scene.h"
#include "platform/particles.h"
#include "platform/platform.h"
#include "road_fixture.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

/// The making scene, beside bare scenes for where its Next and Homes lead.
class MakingScene : public GameTest {
protected:
    void open() {
        options.adFacade = false;
        options.scenes = roadBuilding({{72, "4 Scene_Making", buildNumberedMakingScene}});
        launch("4 Scene_Making");
        tick();
        scene = object("Scene_Making").get<Scene_Making>();
    }

    /// Follows the hands until that ingredient has been taken by the bowl.
    void putIn(int count) {
        // Compares with at least, so a count that has already been passed ends the wait at once.
        // Returning means that the bowl took the ingredient, not that its pouring or falling is
        // over.
        followHandsUntil([&] { return GameManager1::Instance().Counter >= count; });
    }

    // An item can be dragged just while it carries a Drag_1; a null item counts as not draggable.
    bool draggable(const Ref<Object>& item) const { return item && item->get<Drag_1>(); }

    // Searches the direct children of the scene's object for the shadow tied to this thing. It
    // returns a reference and so has no way to say "none"; it throws instead, which fails the
    // test.
    Object& shadowOf(const Ref<Object>& thing) {
        Object& content = scene->object();
        for (int i = 0; i < content.childCount(); ++i) {
            const auto shadow = content.child(i).get<CounterShadow>();
            if (shadow && shadow->thing == thing) return content.child(i);
        }
        throw std::runtime_error("no shadow");
    }

    static float alpha(Object& shadow) { return shadow.get<SpriteRenderer>()->color.a; }

    Ref<Scene_Making> scene;
};

TEST_F(MakingScene, SixIngredientsAndTheMixerLeadToTheShapeScene) {
    open();
    run(Scene_Making::kMilkDelay + 1.1f);
    EXPECT_TRUE(draggable(scene->Milk));
    EXPECT_FALSE(draggable(scene->Flour)) << "only one ingredient waits at a time";

    putIn(1);
    EXPECT_FALSE(draggable(scene->Milk)) << "a taken ingredient cannot be taken again";
    EXPECT_FALSE(draggable(scene->Flour)) << "the flour comes only once the milk has gone";

    followHandsToScene("5 Scene_Shape");
    EXPECT_EQ(GameManager1::Instance().Counter, 6);
    EXPECT_EQ(prefs().getInt("4 Scene_Making"), 1);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(MakingScene, OnlyTheEggIsDraggedAndTheBowlTakesItWhereItTouches) {
    open();
    // Four ingredients are in, which makes the egg the fifth.
    putIn(4);
    followHandsUntil([&] { return draggable(scene->Egg); });
    EXPECT_FALSE(draggable(scene->EggPlate));
    // The egg hangs under the scene itself, so the plate's movement does not carry it along.
    EXPECT_EQ(scene->Egg->parent(), &scene->object()) << "the plate leaves without the egg";

    const Vec2 bowl = object("Bowl_Collider").position();
    press(scene->Egg->position());
    // The finger stays down on purpose: Counter must reach 5 on touching the bowl, before any
    // release.
    moveTo(bowl);
    tick(2);
    EXPECT_EQ(GameManager1::Instance().Counter, 5);
    const Vec2 takenAt = scene->Egg->position();
    run(0.5f);
    EXPECT_EQ(scene->Egg->position(), takenAt) << "the egg cracks where it touched";
    release();
    EXPECT_TRUE(scene->EggAnimation->isActive());
}

TEST_F(MakingScene, AShadowFollowsItsIngredientAlongTheCounterAndStaysThereWhenItIsLifted) {
    open();
    Object& shadow = shadowOf(scene->Milk);
    // Half a second after the delay the milk is still coming in, so this compares the two while
    // they move.
    run(Scene_Making::kMilkDelay + 0.5f);
    EXPECT_NEAR(shadow.position().x - scene->Milk->position().x, 0, 0.01f) << "it comes in under the milk";
    run(0.6f);
    const Vec2 standing = shadow.position();
    EXPECT_NEAR(alpha(shadow), 1, 0.01f) << "a standing thing casts its whole shadow";

    press(scene->Milk->position());
    // One unit right and slightly up: the shadow must take over the 1 in x and nothing of the 0.2
    // in y.
    moveTo(scene->Milk->position() + Vec2{1, 0.2f});
    tick(2);
    EXPECT_NEAR(shadow.position().x - standing.x, 1, 0.01f);
    EXPECT_EQ(shadow.position().y, standing.y) << "it stays on the counter";
    EXPECT_GT(alpha(shadow), 0.5f) << "a thing just above the counter still casts it";
    // Two more units up, high enough for the shadow to vanish.
    moveTo(scene->Milk->position() + Vec2{0, 2});
    tick(2);
    EXPECT_FLOAT_EQ(alpha(shadow), 0);
    release();
}

TEST_F(MakingScene, TheMilkLayerGrowsOnlyAfterTheMilkHasBegunToPour) {
    open();
    putIn(1);
    const auto pouring = object("MilkP").get<ParticleSystem>();
    Object& layer = object("MilkLayer");
    const Vec2 drop = layer.scale();
    followHandsUntil([&] { return pouring->isPlaying(); });
    // Just before the layer's own delay is over, it must still have the size of the first drop.
    run(Scene_Making::kMilkDelay - 0.1f);
    EXPECT_EQ(layer.scale(), drop);
    // This passes the remaining 0.1 s and leaves about 3 s for the layer to grow to full size.
    run(3.2f);
    EXPECT_EQ(layer.scale(), Vec2(1));
}

TEST_F(MakingScene, TheSaltShowsOnTheSurfaceAsItIsShaken) {
    open();
    putIn(4);
    Object& grains = object("SaltLayer");
    // The salt has just been taken but not shaken yet, so its grains are still invisible. They
    // have to be fully visible by the time the egg can be dragged.
    EXPECT_FLOAT_EQ(alpha(grains), 0);
    followHandsUntil([&] { return draggable(scene->Egg); });
    EXPECT_FLOAT_EQ(alpha(grains), 1);
}

TEST_F(MakingScene, TheButterLandsOverItsPlacesInTheBowl) {
    open();
    putIn(6);
    // Tipped and fallen, and not yet gone with the plate.
    run(4.5f);
    Object& plate = object("CheesePlate");
    const Affine toWorld = scene->object().toWorld();
    for (int i = 0; i < 4; ++i) {
        // The 0.6 is added in the scene's own units before the transform, so it scales and moves
        // along with the scene.
        const Vec2 expected = toWorld * (scene->CheeseArray.at(i)->localPosition() + Vec2{0, 0.6f});
        EXPECT_NEAR(plate.child(i).position().x, expected.x, 0.01f) << i;
        EXPECT_NEAR(plate.child(i).position().y, expected.y, 0.01f) << i;
    }
}

TEST_F(MakingScene, TheMixerTakesOneTapAndMixesForEightSeconds) {
    open();
    followHandsUntil([&] { return NumberedScene::isLive(scene->Beater1); });
    EXPECT_EQ(GameManager1::Instance().Counter, 6) << "the mixer's touch of the bowl is only reported";

    tap(scene->Beater1);
    EXPECT_FALSE(NumberedScene::isLive(scene->Beater1));
    // Gives the tapped mixer time to reach the bowl and start.
    run(1.6f);
    EXPECT_TRUE(scene->BeaterAnimation->isActive());
    EXPECT_FLOAT_EQ(alpha(shadowOf(scene->Beater1)), 0) << "the mixer in the bowl leaves no shadow on the counter";
    // A tap on the running mixer must not prolong the mixing. It is still on after kMixSeconds -
    // 0.2 and off 0.4 s later.
    tap(scene->BeaterAnimation);
    run(Scene_Making::kMixSeconds - 0.2f);
    EXPECT_TRUE(scene->BeaterAnimation->isActive());
    run(0.4f);
    EXPECT_FALSE(scene->BeaterAnimation->isActive());
    run(4);
    EXPECT_EQ(activeScene().name, "5 Scene_Shape");
}

TEST_F(MakingScene, AnEarlyNextLeavesAtOnceInTheMiddleOfAStep) {
    // Set before open, so the scene starts out as one that was finished earlier.
    saved.setInt("4 Scene_Making", 1);
    open();
    tick();
    EXPECT_TRUE(NumberedScene::isLive(scene->Next));
    EXPECT_FLOAT_EQ(scene->Next->localPosition().x, scene->nextX) << "a scene done before shows its Next at once";
    putIn(1);
    run(1);
    tap(scene->Next);
    tick(2);
    EXPECT_EQ(activeScene().name, "5 Scene_Shape");
    // Steps begun in the making scene would come due during these seconds; none of them may report
    // an error after the scene has gone.
    run(8);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(MakingScene, TheHomesLeadBackToTheTillAndToTheHub) {
    // Each button leaves the scene, so every round opens it anew. Inside the loop, scene is the
    // expected name from the pair and hides the fixture's member.
    for (const auto& [home, scene] : {std::pair{"Home", "3 Scene_Cash"}, std::pair{"Home1", "GameSelection"}}) {
        open();
        tap(object(home).position());
        tick(2);
        EXPECT_EQ(activeScene().name, scene) << home;
    }
}

}  // namespace
}  // namespace pipkin::Donuts
