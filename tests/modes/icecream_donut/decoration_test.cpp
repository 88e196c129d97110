/*
 * Plays the two decoration scenes and the final eating scene, from choosing layers to the last
 * bite, and tests the slot bar alone on a small stage. Scene4 and DonutDecorationScene share the
 * instance Scene4::instance, and the statics for cone, cream and bite count outlive a scene
 * change. The tests therefore set or spoil those statics between scenes to see what a new scene
 * takes over and what it resets.
 */
#include "modes/icecream_donut/decoration/decoration.h"

#include "core/scene_kit.h"
#include "modes/icecream_donut/cone/cone_making.h"
#include "modes/icecream_donut/decoration/decoration_bar.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class DecorationTest : public GameTest {
protected:
    // Changes scene within the running game, so statics set by the test reach the new scene. The
    // two seconds let its opening play out.
    void open(std::string_view scene) {
        loadScene(scene);
        run(2);
    }
    void choose(std::string_view button) {
        tap(object(button));
        run(0.6f);
    }
    // The number is the total in the scene, not a number of further bites. The comparison is for
    // equality, so a count already past it would never satisfy the wait.
    void eat(int bites) {
        followHandsUntil([bites] { return *BiteScript::count == bites; });
    }
    // Works for a layer of the dish and for a button alike, so comparing the two tells whether the
    // layer wears the art of the chosen button.
    Art shown(std::string_view layer) { return object(layer).get<SpriteRenderer>()->sprite; }
    long timesHeard(std::string_view sound) { return std::ranges::count(soundsPlayed, sound); }
};

TEST_F(DecorationTest, ShowsTheIceCreamFromTheMachineButNotOnADonut) {
    launch("Scene4");
    // The choice is written after launch() and before open(), because the scene reads it while it
    // is being built.
    GlobalScript::selectedConeInMaking = 3;
    GlobalScript::selectedCreamInMaking = 4;
    Scene3::arrofsp = std::array{coneArt(3), creamArt(4)};
    open("Scene4");
    EXPECT_TRUE(object("wafer").isActive());
    EXPECT_FALSE(object("waffle").isActive());
    EXPECT_EQ(shown("cream"), creamArt(4));
    // The cone decides the eating animation and whether the first ending particle is on: cone 3
    // gives "large cone" with the particle, cone 4 "small cone" without it.
    EXPECT_EQ(Scene4::instance->eating.biteObj->state(), "large cone");
    EXPECT_TRUE(Scene4::instance->eating.endingEatingParticles.front()->isActive());

    GlobalScript::selectedConeInMaking = 4;
    open("Scene4");
    EXPECT_EQ(Scene4::instance->eating.biteObj->state(), "small cone");
    EXPECT_FALSE(Scene4::instance->eating.endingEatingParticles.front()->isActive());

    // The cone and cream choices are still set at this point, yet the donut scene must show its
    // own art.
    open("DonutDecorationScene");
    EXPECT_EQ(shown("donut").name(), "donut/decoration/donut");
}

// Neither scene may open on bare floor: the dish grows in its own place from the first frame.
TEST_F(DecorationTest, TheDishIsInItsPlaceFromTheFirstFrame) {
    launch("Scene4");
    for (const std::string_view scene : {"Scene4", "DonutDecorationScene"}) {
        loadScene(scene);
        // One frame at 60 per second. The position taken here must equal the later one exactly, so
        // a dish that slides in fails, while one that grows in place passes.
        run(1 / 60.0f);
        const Object& dish = *Scene4::instance->icecreamObject;
        const Vec2 first = dish.position();
        run(0.4f);
        EXPECT_EQ(dish.position(), first) << scene;
        EXPECT_FLOAT_EQ(dish.scale().x, 1) << scene;
    }
}

TEST_F(DecorationTest, CategoriesOpenInOrderAndOnlyAChoiceInTheNewestBarMovesOn) {
    launch("Scene4");
    run(2);
    // Sprinkles come after sauces, so a tap before a sauce has been chosen must leave their bar
    // closed.
    choose("sprinkles");
    EXPECT_FALSE(object("sprinkles bar").isActive());

    // Honey opens the way to sprinkles, which becomes the newest bar. Going back to sauces and
    // taking cherry changes the sauce, but it is a choice in an older bar, so toppings must stay
    // locked.
    for (const char* button : {"sauces", "sauce_honey", "sprinkles", "sauces", "sauce_cherry"}) choose(button);
    EXPECT_EQ(shown("sauce"), shown("sauce_cherry"));
    EXPECT_FALSE(object("toppings").get<Button>()->interactable);
    EXPECT_FALSE(object("global tick").isActive());
    EXPECT_THAT(customEvents(), Contains("Icecream_Mode/Decoration_Scene/sauce_honey_clicked"));
}

TEST_F(DecorationTest, AVideoUnlocksAnItemForGoodAndTheNextTapChoosesIt) {
    launch("DonutDecorationScene");
    waitForVideo();
    choose("glazes");
    tap(object("glaze_grape"));
    EXPECT_EQ(*GlobalScript::rewardedVideoStr, "decorationItem_icecream");
    earnVideo();
    // Earning the video unlocks the glaze without putting it on the donut, unlike in cone making,
    // where the reward also chooses the item. The waiting button is cleared, so no later reward
    // can be credited to it.
    EXPECT_FALSE(object("glaze").isActive());
    EXPECT_FALSE(GlobalScript::rewardedVideoBtn);

    launch("DonutDecorationScene");
    run(2);
    choose("glazes");
    choose("glaze_grape");
    EXPECT_EQ(shown("glaze"), shown("glaze_grape"));
}

TEST_F(DecorationTest, ThePromptRepeatsUntilTheFirstBite) {
    launch("Scene4");
    followHandsUntil([&] { return object("tapToEatBtn").isActive(); });
    // Six seconds hold the first prompt and one repeat. After a bite, six more must leave the
    // count at two.
    run(6);
    EXPECT_EQ(timesHeard("common/say_tap_to_eat"), 2);
    eat(1);
    run(6);
    EXPECT_EQ(timesHeard("common/say_tap_to_eat"), 2);
}

TEST_F(DecorationTest, ItTakesThirteenBitesWhateverWasEatenInAnAbandonedScene) {
    launch("DonutDecorationScene");
    eat(5);
    // The donut mode counts as complete after five bites already; this key doesn't wait for the
    // dish to be finished.
    EXPECT_EQ(prefs().getInt("isDonutModeComplete"), 1);
    open("FinalSceneEating");
    // The five bites of the abandoned donut must not carry over, or this dish would end after
    // eight.
    EXPECT_EQ(*BiteScript::count, 0);
    eat(3);
    open("Scene4");
    EXPECT_EQ(*BiteScript::count, 0);

    eat(12);
    EXPECT_FALSE(prefs().has("icecreamFactory"));
    // The areas are numbered from 0, so bite_12 belongs to the thirteenth bite. The factory key is
    // absent at twelve and stored as soon as this one is taken.
    tap(object("bite_12"));
    EXPECT_EQ(prefs().getInt("icecreamFactory"), 1);
    ASSERT_TRUE(runUntilScene("LoadingScene", 3.1f));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "Scene5");
    EXPECT_EQ(prefs().getInt("IcecreamDecorationScene"), 1);
    EXPECT_EQ(*SelectionScene::count, 3);
}

TEST_F(DecorationTest, AnIceCreamIsEatenFromTheTopWhereverItIsPressed) {
    launch("FinalSceneEating");
    eat(1);
    // Read once, before the loop, so that the same spot is pressed each time whatever happens to
    // the areas.
    const Vec2 tip = object("bite_12").position();
    // With thirteen areas this makes eleven taps and takes the count from 1 to 12. It stops one
    // short, so there is still an uneaten area to compare with.
    for (int bite = 1; bite < BiteScript::kBites - 1; ++bite) {
        tap(tip);
        // Start values beyond the dish's local heights, so the first area of either kind replaces
        // them.
        float lowestHole = 99, highestLeft = -99;
        for (int i = 0; i < BiteScript::kBites; ++i) {
            const Object& area = object(fmt::format("bite_{}", i));
            const float y = area.localPosition().y;
            // An enabled mask is a hole already bitten. The lowest hole must lie above the highest
            // area left, which means that the eating runs strictly from top to bottom.
            if (area.get<SpriteMask>()->enabled()) {
                lowestHole = std::min(lowestHole, y);
            } else {
                highestLeft = std::max(highestLeft, y);
            }
        }
        ASSERT_EQ(*BiteScript::count, bite + 1);
        ASSERT_GT(lowestHole, highestLeft);
    }
}

TEST_F(DecorationTest, ADonutIsEatenRoundTheRingWhereverItIsPressed) {
    launch("DonutDecorationScene");
    eat(1);
    // Taken before the tap, because the pressed area moves to the place that is next in the ring:
    // pressing bite_9 must bite where bite_1 was.
    const Vec2 next = object("bite_1").localPosition();
    tap(object("bite_9"));
    ASSERT_TRUE(object("bite_9").get<SpriteMask>()->enabled());
    EXPECT_EQ(Vec2(object("bite_9").localPosition()), next);
}

TEST_F(DecorationTest, BackAndNextLeadAlongEachModesRoad) {
    struct Road {
        std::string scene, key, mode, back, next;
    };
    for (const Road& road :
         {Road{"Scene4", "IcecreamDecorationScene", "Icecream_Mode", "Scene3", "Scene5"},
          Road{"DonutDecorationScene", "DonutDecorationScene", "Donut_Mode", "DonutFryingScene", "GameSelection"}}) {
        SCOPED_TRACE(road.scene);
        launch(road.scene);
        EXPECT_FALSE(object("nextBtn").isActive());
        tap(object("backBtn"));
        // The target is set by the tap itself, so it can be read without running any further.
        EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, road.back);
        EXPECT_THAT(gameEvents(), Contains("back_btn_click_" + road.key));

        prefs().setInt(road.key, 1);
        launch(road.scene);
        tap(object("nextBtn"));
        ASSERT_TRUE(runUntilScene("LoadingScene", 2.6f));
        EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, road.next);
        // Here Next does report Complete, unlike Next in cone making. The order of events and any
        // others between are left open.
        EXPECT_THAT(customEvents(),
                    IsSupersetOf({road.mode + "/Decoration_Scene/Start", road.mode + "/Decoration_Scene/Complete"}));
    }
}

using SlotBarTest = EngineTest;

TEST_F(SlotBarTest, ItemsFillTheChosenSlotUnlessLockedAndNullClearsIt) {
    const Art plain = "common/grid/tile", lit = "common/grid/tile_chosen", star = "common/particles/star";
    build([&](Stage& stage) {
        const Node ui = stage.canvas("ui");
        auto& bar = ui.add<S4bar>();
        bar.sp1 = plain;
        bar.sp2 = lit;
        bar.ClickSound = ui.sound("common/click");
        for (const char* slot : {"first", "second"}) {
            bar.listofthings.push_back(ui.sprite(slot, {}).inactive());
            bar.listofsmallbar.push_back(ui.image("sub-bar", plain).at(0, 400).animate(Clip{1}).inactive());
        }
        const Node row = ui.child("row");
        // Values run -1, 0, 1 for "null", "free", "locked". Just the items from 0 up enter the
        // list, so an item's value is also its index there, and -1 stands for clearing the slot.
        int val = -1;
        for (const char* name : {"null", "free", "locked"}) {
            const Node item = row.image("box", plain).at(300.0f * float(val), 0).button(name, star);
            item.onClick(bar, &S4bar::barbtn_fun, val);
            if (val++ >= 0) bar.listofbarbtn.push_back(item);
        }
        // The two extra children are what sets "locked" apart from "free", besides its place and
        // value.
        for (const char* part : {"frame", "badge"}) Node(bar.listofbarbtn.back()).child(part);
    });
    const auto isLit = [&](const char* item) { return object(item).parent()->get<Image>()->sprite == lit; };
    // Slots count from 0, so this chooses "second"; "first" must stay hidden throughout.
    S4bar::instance->btn_click(1);

    tap(object("locked"));
    // A locked item still lights its box, but the slot remains empty.
    EXPECT_TRUE(isLit("locked"));
    EXPECT_FALSE(object("second").isActive());

    tap(object("free"));
    EXPECT_TRUE(isLit("free") && !isLit("locked"));
    EXPECT_EQ(object("second").get<SpriteRenderer>()->sprite, star);
    EXPECT_FALSE(object("first").isActive());

    tap(object("null"));
    EXPECT_TRUE(isLit("null"));
    EXPECT_FALSE(object("second").isActive());
}

}  // namespace
}  // namespace pipkin
