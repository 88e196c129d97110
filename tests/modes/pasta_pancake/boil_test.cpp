/*
 * Covers the pasta boiling scene, first as a whole and then in parts. The whole-scene tests follow
 * the hands or tap the stove, while `Lids` and `Cooking` register small scenes under the boil
 * scene's own name to try one component at a time. What ties it together is the `PastamakingScene`
 * singleton: its `id` is a cursor that moves on as steps are finished, and most waits and checks
 * read it. Reports are compared as ordered lists, so an extra or a missing one fails.
 */
#include <algorithm>

#include "core/props/props.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/boil/change_alpha.h"
#include "modes/pasta_pancake/pasta/boil/lids.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "platform/rigid_body.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using Pasta::PastamakingScene;

constexpr std::string_view kBoil = "21 PastaBoil";
constexpr std::string_view kEating = "22 PastaEating";

class PastaBoil : public GameTest {
protected:
    PastaBoil() {
        options.adFacade = false;
        // The scene that follows is empty here, so arriving there is all that is tested of it.
        useScene({66, std::string(kEating), [](Stage&) {}});
    }

    // Replaces by name, so the last call for a name wins. The derived fixtures rely on this when
    // their constructors, which run after this class's, swap the real boil scene for their own.
    void useScene(SceneInfo scene) {
        std::erase_if(options.scenes, [&](const SceneInfo& listed) { return listed.name == scene.name; });
        options.scenes.push_back(std::move(scene));
    }
    /// The boil scene's reports, by their last word.
    std::vector<std::string> actions() const {
        // Reports from other scenes are dropped and the rest cut after the last slash:
        // "Pasta_Mode/Pasta_Boil_Scene/Start" becomes "Start".
        std::vector<std::string> words;
        for (const std::string& event : customEvents()) {
            if (event.starts_with("Pasta_Mode/Pasta_Boil_Scene/")) words.push_back(event.substr(event.rfind('/') + 1));
        }
        return words;
    }
    static PastamakingScene& pot() { return *PastamakingScene::instance; }
    // Looks at the whole tree, so something switched on under a hidden parent does not count as
    // shown.
    bool shown(std::string_view name) { return object(name).isActiveInTree(); }
};

TEST_F(PastaBoil, FollowingTheHandsCooksThePastaClosesThePotAndGoesOn) {
    launch(kBoil);
    EXPECT_FALSE(shown("nextBtn")) << "not played before";
    followHandsUntil([&] { return shown("Fire"); });
    // Waits for the cursor as well as for visible water, so the next step starts with the water
    // step finished.
    followHandsUntil([&] { return object("water").get<SpriteRenderer>()->color.a > 0 && pot().id == 2; });
    followHandsUntil([&] { return shown("PastaDish"); });
    EXPECT_GT(object("oil").get<SpriteRenderer>()->color.a, Pasta::eventCall1::kOilFull);

    // The pasta grows while the cold water clears, and only then do the lids come.
    followHandsUntil([&] { return pot().id == 4; });
    // The cursor is at 4 as soon as the dish is in, yet the lid must still be hidden; it then has
    // to appear without any help from the hands.
    EXPECT_FALSE(shown("PatelaDhakan_1"));
    ASSERT_TRUE(runUntil([&] { return shown("PatelaDhakan_1"); }, 9));
    EXPECT_GE(object("pasta").scale().x, Pasta::ChangeAlpha1::kGrown);
    EXPECT_FLOAT_EQ(object("cold water").get<SpriteRenderer>()->color.a, 0);

    followHandsUntil([&] { return shown("nextBtn"); });
    // This is a static flag that the scene sets when the pot is closed; the saved key is checked
    // one tick later.
    EXPECT_TRUE(*Pasta::loadescene1::OnComplete);
    tick();
    EXPECT_EQ(saved.getInt("PastaBoilScene"), 1) << "played once the pot is closed, even if left by Back";
    // Both halves fell onto the rim and stay there.
    run(1);
    for (const std::string_view half : {"lid left", "lid right"}) {
        const float y = object(half).position().y;
        // With the rigid body gone nothing pulls the half down any more, so two readings half a
        // second apart must be equal.
        EXPECT_FALSE(object(half).get<RigidBody2D>()) << half;
        run(0.5f);
        EXPECT_FLOAT_EQ(object(half).position().y, y) << half;
        EXPECT_GT(y, object("rim").position().y) << half;
    }
    // The checks above have already used 1 second and twice 0.5, so about one of the three seconds
    // is left and a limit of 2 is enough.
    ASSERT_TRUE(runUntilScene(kEating, 2)) << "three seconds after the second lid";

    // The second lid reports its landing as "last" and not by its number, unlike its own drag
    // start.
    EXPECT_THAT(actions(), testing::ElementsAre(
                               "Start", "StoveBtn_clicked_1", "WaterJug_drag_start", "WaterJug_drag_complete",
                               "OilBottle_drag_start", "OilBottle_drag_complete", "PastaDish_drag_start",
                               "PastaDish_drag_complete", "PatelaDhakan_1_drag_start", "PatelaDhakan_1_drag_complete",
                               "PatelaDhakan_2_drag_start", "PatelaDhakan_last_drag_complete", "Complete"));
    EXPECT_EQ(saved.getInt("PastaBoilScene"), 1);
}

TEST_F(PastaBoil, TheStoveCountsEveryPressButLightsItOnce) {
    launch(kBoil);
    // Comes too early to count: of the three taps in this test, the second is reported as press 1
    // and the third as press 2.
    tap(object("StoveBtn"));
    EXPECT_FALSE(shown("Fire")) << "before the scene has opened";
    run(0.5f);
    tap(object("StoveBtn"));
    tap(object("StoveBtn"));
    run(0.5f);
    EXPECT_THAT(actions(), testing::ElementsAre("Start", "StoveBtn_clicked_1", "StoveBtn_clicked_2"));
    // Two presses were counted but the cursor moved by one, so the jug is out and the oil is not.
    EXPECT_EQ(pot().id, 1);
    EXPECT_TRUE(shown("WaterJug"));
    EXPECT_FALSE(shown("OilBottle"));
}

TEST_F(PastaBoil, NextShowsFromTheStartOnlyOnAReplay) {
    for (const int played : {0, 1}) {
        saved.setInt("PastaBoilScene", played);
        launch(kBoil);
        run(0.5f);
        EXPECT_EQ(shown("nextBtn"), played == 1) << played;
    }
}

TEST_F(PastaBoil, CooksThePastaInTheShapeChosenBefore) {
    // The shape scene, as far as this one is concerned: the shells are chosen.
    useScene({64, "20 PastaShape",
              [](Stage&) { createObject("state").add<Harlune_Developer::GameManager2>().selectedvalue = 2; }});
    // The shape scene is launched first and the boil scene loaded from it, because the choice
    // lives in the manager made there and has to survive the change of scene.
    launch("20 PastaShape");
    loadScene(kBoil);
    run(0.5f);
    // Index 2 is the value that the shape scene selected above.
    const Art shells = Pasta::pastaHeapArts()[2];
    EXPECT_EQ(object("pasta").get<SpriteRenderer>()->sprite, shells) << "in the pot";
    EXPECT_EQ(object("raw pasta").get<SpriteRenderer>()->sprite, shells) << "in the dish";
}

/// A pot's lid place alone, with two lids that come onto it when they are shown.
class Lids : public PastaBoil {
protected:
    // Registered under the boil scene's name, so `launch(kBoil)` builds this small scene. Its
    // button counts presses in the fixture, which lets a test see the scene going on by itself
    // without changing scene.
    Lids() {
        useScene({65, std::string(kBoil), [this](Stage& stage) {
                      const Node world = stage.root("world");
                      auto& scene = world.child("pot").add<PastamakingScene>();
                      scene.is_shape_boil_scene = true;
                      const Node next = world.button("next", "common/next").inactive();
                      next.onClick([this] { ++nextPresses; });
                      scene.nextButton = next;
                      const Node counter = world.child("counter");
                      // One child has no `Drag` and the other has, so code that goes through the
                      // counter must cope with both.
                      counter.child("a picture, which cannot be carried");
                      counter.child("a cup").add<Pasta::Drag>();
                      const Node place = world.child("place").box2D({300, 200});
                      auto& lids = place.add<Pasta::oncollisionEnable1>();
                      lids.Dhakan = world.child("lid on pot").inactive();
                      lids.items = counter;
                      for (const std::string_view name : {"PatelaDhakan_1", "PatelaDhakan_2"}) {
                          // Neither the lids nor the place is given a position, so a lid's box
                          // overlaps the place's as soon as it is shown and no drag is needed.
                          world.child(name).tag("Dhakan").inactive().box2D({100, 100});
                      }
                  }});
    }
    void bring(std::string_view lid) {
        object(lid).setActive(true);
        tick(2);
    }
    int nextPresses = 0;
};

TEST_F(Lids, TheSecondLidCompletesTheSceneEvenBesideThingsThatCannotBeCarried) {
    launch(kBoil);
    tick();
    bring("PatelaDhakan_1");
    EXPECT_EQ(pot().id, 1);
    EXPECT_TRUE(shown("lid on pot"));
    EXPECT_FALSE(shown("PatelaDhakan_1"));
    EXPECT_FALSE(shown("next"));

    bring("PatelaDhakan_2");
    EXPECT_EQ(pot().id, 2);
    EXPECT_TRUE(shown("next"));
    EXPECT_TRUE(*Pasta::loadescene1::OnComplete);
    EXPECT_THAT(actions(), testing::ElementsAre("PatelaDhakan_1_drag_complete", "PatelaDhakan_last_drag_complete"));
    // Together the two runs make 3.1 seconds, one ending just before the three-second mark and one
    // just after it.
    run(2.9f);
    EXPECT_EQ(nextPresses, 0);
    run(0.2f);
    EXPECT_EQ(nextPresses, 1) << "it goes on by itself";
}

/// A result that cooks, shown at a cursor value, with its step and the pasta and water it changes.
class Cooking : public PastaBoil {
protected:
    // Cursor values at which the component grows the pasta or fades itself in. They differ so that
    // each test sets off one of the two, and 4 matches neither.
    static constexpr int kGrowAt = 2, kFadeInAt = 3;
    static constexpr float kSmall = 0.6f;

    Cooking() {
        useScene({65, std::string(kBoil), [](Stage& stage) {
                      const Node world = stage.root("world");
                      auto& scene = world.child("pot").add<PastamakingScene>();
                      const Node next = world.child("next step").inactive().box2D({100, 100});
                      // Hidden at first, so the cooking starts when `UseItem` shows the holder and
                      // not at launch.
                      const Node holder = world.child("result").inactive();
                      // Starts below full opacity, so a finished fade (1) can be told from one
                      // that never ran (0.8).
                      const Node cooking = holder.sprite("cooking", "common/tick").alpha(0.8f);
                      cooking.child("bubbles").inactive();
                      auto& cook = cooking.add<Pasta::ChangeAlpha1>();
                      cook.growAt = kGrowAt;
                      cook.fadeInAt = kFadeInAt;
                      cook.Spegities = world.child("pasta").scale(kSmall);
                      cook.Water = world.sprite("water", "common/tick").get<SpriteRenderer>();
                      cook.Disable = {world.child("jug")};
                      // Six equal entries, indexes 0 to 5, so even cursor 4 and the step after it
                      // stay within both lists.
                      scene.items.assign(kFadeInAt + 3, next.get<BoxCollider2D>());
                      scene.useableItems.assign(kFadeInAt + 3, holder);
                  }});
    }
    /// Shows the result as the cursor reaches `cursor`, as an ingredient's contact does.
    void cookAt(int cursor) {
        launch(kBoil);
        tick();
        // The cursor must be set before `UseItem`, which works on the step it points to.
        pot().id = cursor;
        pot().UseItem();
        tick();
    }
};

TEST_F(Cooking, GrowsThePastaWhileTheWaterClearsThenBringsUpTheNextStep) {
    cookAt(kGrowAt);
    EXPECT_TRUE(shown("bubbles"));
    // About seven steps of 0.07 s fit in here, which takes the water from 1 to roughly 0.65 with
    // the pasta still far from grown.
    run(0.5f);
    EXPECT_LT(object("water").get<SpriteRenderer>()->color.a, 1);
    EXPECT_FALSE(shown("next step")) << "still growing";
    // Forty-five steps of 0.01 every 0.07 s, each clearing a twentieth of the water.
    ASSERT_TRUE(runUntil([&] { return shown("next step"); }, 3.5f));
    EXPECT_GE(object("pasta").scale().x, Pasta::ChangeAlpha1::kGrown);
    EXPECT_FLOAT_EQ(object("water").get<SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(shown("result"));
    EXPECT_FALSE(shown("jug"));
    EXPECT_FALSE(shown("bubbles"));
}

TEST_F(Cooking, FadesInAndStaysWhenItsResultIsPutAway) {
    cookAt(kFadeInAt);
    ASSERT_TRUE(runUntil([&] { return shown("next step"); }, 2));
    EXPECT_FLOAT_EQ(object("cooking").get<SpriteRenderer>()->color.a, 1);
    EXPECT_FALSE(shown("result"));
    EXPECT_TRUE(shown("cooking")) << "it left the result before it was hidden";
    // The pasta keeps its small size, so fading in does not set off the growing as well.
    EXPECT_FLOAT_EQ(object("pasta").scale().x, kSmall);
}

TEST_F(Cooking, DoesNothingAtAnyOtherStep) {
    cookAt(kFadeInAt + 1);
    // Longer than the two seconds allowed for the fade above, so a fade started by mistake would
    // have shown.
    run(3);
    EXPECT_FALSE(shown("next step"));
    EXPECT_FLOAT_EQ(object("cooking").get<SpriteRenderer>()->color.a, 0.8f);
    EXPECT_FLOAT_EQ(object("pasta").scale().x, kSmall);
    EXPECT_FALSE(shown("bubbles"));
}

}  // namespace
}  // namespace pipkin
