#include "core/dialogs/static_ref.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/kit/tool_tab.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "platform/scene_tween.h"
#include "support/game_test.h"

namespace pipkin::Pasta {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Vec2 kBowl{0, 0}, kEggHome{-5, -2}, kFar{-6, 3};

/// A bowl with two steps: an egg in its shell to drop in, then a button. Each step's first child is its hand.
class PastaKit : public GameTest {
protected:
    // `sceneName` decides the scene part of the reported events: "19 PastaMaking" gives
    // `Pasta_Making_Scene`, "21 PastaBoil" gives `Pasta_Boil_Scene`. The default `settle` outlasts
    // the scene's opening; pass 0 to act before the opening is over.
    void open(std::string_view sceneName = "19 PastaMaking", float settle = 0.3f) {
        options.adFacade = false;
        options.scenes = {{1, "GameSelection", [](Stage&) {}},
                          {63, std::string(sceneName), [this](Stage& stage) {
                               const SceneFrame frame = sceneFrame(stage);
                               stage.root("GameManager2").add<Harlune_Developer::GameManager2>();
                               const Node bowl = frame.world.sprite("bowl", "common/tick").at(kBowl).box2D({300, 300});
                               // Has to come before the steps are added, since each of them pushes
                               // its collider onto `scene->items`.
                               scene = bowl.add<PastamakingScene>();
                               addEgg(frame.world);
                               addButtonStep(frame.world);
                               if (moreSteps) moreSteps(frame.world);
                               if (dressUi) dressUi(frame.ui);
                               // Same order as `items`: `eggInBowl` is the result of step 0 and
                               // `ready` of step 1. Both start hidden, so an active one proves
                               // that its step was used.
                               for (const Node result : {frame.world.sprite("eggInBowl", "common/tick").inactive(),
                                                         frame.world.sprite("ready", "common/tick").inactive()}) {
                                   scene->useableItems.push_back(result);
                               }
                           }}};
        launch(sceneName);
        run(settle);
    }

    void addEgg(Node world) {
        // The place is given to the shell and the egg sits at its origin, so the egg's world
        // position is `kEggHome` until it is dragged. Hiding the shell hides the egg too.
        const Node shell = world.child("shell").at(kEggHome);
        const Node item = shell.sprite("Eggs", "common/tick").tag("Ingredient").box2D({150, 150});
        egg = item;
        auto& pulse = item.add<SceneTween>();
        pulse.kind = SceneTween::Kind::Scale;
        pulse.to = {1.1f, 1.1f};
        drag = item.add<Drag>();
        drag->HandIndicator = item.child("eggHand");
        scene->items.push_back(egg->get<Collider>());
    }

    void addButtonStep(Node world) {
        // Button and hand both start inactive, so a test can tell that `EnableNewItem` woke each
        // of them.
        const Node button = world.sprite("mixer", "common/tick").at(3, -3).box2D({150, 150}).inactive();
        button.child("mixerHand").inactive();
        button.add<SceneTween>().to = {0, 0.2f};
        scene->items.push_back(button->get<Collider>());
    }

    // The egg must be at home, or the press misses it. The pointer passes the halfway point and
    // ends one unit below `to`: for the bowl it goes from (-5, -2) by (-2.5, -1) to (0, -1). The
    // ticks between the moves let the drag follow before the release.
    void carryEggTo(Vec2 to) {
        press(kEggHome);
        moveTo((kEggHome + to) * 0.5f);
        tick();
        moveTo(to - Vec2(0, 1));
        tick(3);
        release();
        tick();
    }

    // Called at the end of the build with the scene's UI node; left empty, it adds nothing.
    std::function<void(Node ui)> dressUi;
    /// Steps after the button.
    std::function<void(Node world)> moreSteps;
    // These three are filled by the scene builder and are empty until `open` has run.
    Ref<PastamakingScene> scene;
    Ref<Object> egg;
    Ref<Drag> drag;
};

TEST_F(PastaKit, OnlyTheFirstStepMovesAtTheOpening) {
    open();
    EXPECT_TRUE(egg->get<SceneTween>()->enabled());
    EXPECT_FALSE(object("mixer").isActive());
    EXPECT_FALSE(object("mixer").get<SceneTween>()->enabled());
}

// With no settling time the cursor moves on while the opening is still due. The opening stills the
// motion of later steps, and here it must spare the one already brought up.
TEST_F(PastaKit, AStepBroughtUpBeforeTheOpeningEndsKeepsMoving) {
    open("19 PastaMaking", 0);
    scene->id = 1;
    scene->EnableNewItem();
    run(0.3f);
    EXPECT_TRUE(object("mixer").get<SceneTween>()->enabled());
}

TEST_F(PastaKit, AStepWithoutAMotionOfItsOwnHoldsAndThenWakesItsParents) {
    moreSteps = [this](Node world) {
        const Node tray = world.child("tray");
        tray.add<SceneTween>().to = {0, 0.2f};
        const Node lid = tray.sprite("lid", "common/tick").box2D({150, 150}).inactive();
        lid.child("lidHand").inactive();
        // Third in `items`, hence index 2, the cursor value set below. The lid has no tween; the
        // only one near it is on its parent, the tray.
        scene->items.push_back(lid->get<Collider>());
    };
    open();
    EXPECT_FALSE(object("tray").get<SceneTween>()->enabled());

    scene->id = 2;
    scene->EnableNewItem();
    EXPECT_TRUE(object("lidHand").isActive());
    EXPECT_TRUE(object("tray").get<SceneTween>()->enabled());
}

TEST_F(PastaKit, TheBowlTakesACarriedEggWithItsShellAndBringsUpTheNextStepWithItsHand) {
    open();
    carryEggTo(kBowl);
    EXPECT_FALSE(object("shell").isActive());
    EXPECT_TRUE(object("eggInBowl").isActive());
    EXPECT_EQ(scene->id, 1);
    EXPECT_THAT(customEvents(), Contains("Pasta_Mode/Pasta_Making_Scene/Eggs_drag_complete"));

    // Called by hand, so the test need not wait for the scene to bring up the next step itself.
    scene->EnableNewItem();
    EXPECT_TRUE(object("mixer").isActive());
    EXPECT_TRUE(object("mixerHand").isActive());
    EXPECT_TRUE(object("mixer").get<Collider>()->enabled());
    EXPECT_TRUE(object("mixer").get<SceneTween>()->enabled());
}

// Being placed over the bowl is not enough: without a press and a release the egg stays and the
// cursor does not move.
TEST_F(PastaKit, AnIngredientThatOnlyLiesOverTheBowlIsNotTaken) {
    open();
    egg->setPosition(kBowl);
    run(0.2f);
    EXPECT_TRUE(egg->isActive());
    EXPECT_EQ(scene->id, 0);
}

TEST_F(PastaKit, TheCursorStopsAtTheEndOfEitherList) {
    open();
    // Both lists hold two entries, so 5 is past the end of each. `EnableNewItem` must find nothing
    // to wake, and `UseItem` shows no result yet still counts on to 6.
    scene->id = 5;
    scene->EnableNewItem();
    scene->UseItem();
    EXPECT_EQ(scene->id, 6);
    EXPECT_FALSE(object("ready").isActive());
}

TEST_F(PastaKit, AnEggLetGoAnywhereElseGoesHomeWithItsHand) {
    open();
    carryEggTo(kFar);
    EXPECT_EQ(egg->position(), kEggHome);
    EXPECT_FALSE(drag->Draging);
    EXPECT_TRUE(object("eggHand").isActive());
}

TEST_F(PastaKit, AnEggLetGoUnderTheExitDialogGoesHomeAndCanBeUsedAgain) {
    open();
    press(kEggHome);
    moveTo(kFar);
    tick(3);
    // The dialog opens in mid-drag, so the release happens beneath it. The egg must still go home,
    // and the later carry proves that no half-finished drag was left behind.
    pressBackKey();
    tick();
    ASSERT_TRUE(StaticRef::isExitPanelOpen());
    release();
    tick();
    EXPECT_EQ(egg->position(), kEggHome);
    StaticRef::instnace->ExitNo();
    run(1);
    carryEggTo(kBowl);
    EXPECT_EQ(scene->id, 1);
}

TEST_F(PastaKit, TheRollingPinStartsOnlyOnTheFirstPress) {
    open("20 PastaShape");
    scene->Enablebelna();
    scene->Enablebelna();
    EXPECT_EQ(scene->id, 1);
}

TEST_F(PastaKit, ARollingFrameTakesOneAndAHalfSecondsOfContact) {
    open("20 PastaShape");
    // The first picture differs from the bowl's own `common/tick`, so the change can be seen.
    scene->rollerSprite = {"common/next", "common/tick"};
    Object& dough = object("bowl");
    for (int frame = 0; frame < 80; ++frame) scene->ChangeAta(dough);  // 1.33 s of frames
    EXPECT_EQ(scene->loop, 0);
    // Now 100 frames, about 1.67 s: past 1.5 s once, and well short of the 3 s a second change
    // would take.
    for (int frame = 0; frame < 20; ++frame) scene->ChangeAta(dough);
    EXPECT_EQ(scene->loop, 1);
    EXPECT_EQ(dough.get<SpriteRenderer>()->sprite, Art("common/next"));
}

TEST_F(PastaKit, TheStoveReportsHowOftenItWasLit) {
    open("21 PastaBoil");
    scene->is_shape_boil_scene = true;
    // The event is named after this object, which is why the report reads `mixer_clicked_2` on the
    // second lighting.
    scene->stove_on_btn = object("mixer");
    scene->FireOn();
    scene->FireOn();
    EXPECT_THAT(customEvents(), Contains("Pasta_Mode/Pasta_Boil_Scene/mixer_clicked_2"));
}

TEST_F(PastaKit, NextReportsASkipOnlyBeforeTheSceneIsComplete) {
    open();
    std::vector<std::string> funnel;
    log::setEnabled(true);
    // The sink writes to the local `funnel`, so it must be replaced before the test returns. It
    // keeps the last word of each matching line, so one ending in "value: Skip" yields "Skip".
    log::setSink([&](log::Level level, std::string_view line) {
        EXPECT_NE(level, log::Level::Error) << line;
        if (line.find("key: Pasta") != std::string_view::npos) funnel.emplace_back(line.substr(line.rfind(' ') + 1));
    });
    loadescene1 button;
    button.next = true;
    button.LoadeScene(1);
    // Static, so it holds for every button. The second press therefore adds no word to the funnel,
    // while the third, with `next` off, adds "Back". All three presses still report `Complete`.
    loadescene1::OnComplete = true;
    button.LoadeScene(1);
    button.next = false;
    button.LoadeScene(1);
    log::setEnabled(false);
    log::setSink([](log::Level level, std::string_view line) { EXPECT_NE(level, log::Level::Error) << line; });
    EXPECT_THAT(funnel, ElementsAre("Skip", "Back"));
    EXPECT_EQ(std::ranges::count(customEvents(), "Pasta_Mode/Pasta_Making_Scene/Complete"), 3);
}

TEST_F(PastaKit, ASlideThatEndsWithoutItsThankYouPanelStillGoesOn) {
    open();
    auto& mover = object("bowl").add<MoveToPosition1>();
    mover.MachineEnterPasta = true;
    mover.DisableChil = true;
    // Puts the cursor on the button step, so that going on shows as the mixer waking.
    scene->id = 1;
    mover.showInGameAd_Thankyou();
    run(1);
    EXPECT_TRUE(object("mixer").isActive());
}

/// A strip of three shape buttons.
class ShapeTab : public PastaKit {
protected:
    void openTab() {
        dressUi = [this](Node ui) {
            const Node strip = ui.child("strip");
            tab = strip.add<Harlune_Developer::ToolTab>();
            for (int shape = 1; shape <= 3; ++shape) {
                const Node button =
                    strip.button(fmt::format("shape_{}", shape), "common/tick").at(float(shape) * 200, 0);
                // Shapes are numbered from 1 here but stored from 0: `shape_2`, which is
                // `buttons[1]`, passes 2 and leaves `selectedvalue` at 1.
                button.onClick([this, shape] { tab->DataSet1(shape); });
                buttons.push_back(button->get<Button>());
            }
        };
        open("20 PastaShape");
    }

    Ref<Harlune_Developer::ToolTab> tab;
    std::vector<Ref<Button>> buttons;
};

TEST_F(ShapeTab, AChosenShapeGreysItsButtonAndASecondChoiceWakesItAgain) {
    openTab();
    tap(buttons[1]->object());
    EXPECT_EQ(Harlune_Developer::GameManager2::instance->selectedvalue, 1);
    EXPECT_FALSE(buttons[1]->interactable);
    tap(buttons[2]->object());
    EXPECT_EQ(Harlune_Developer::GameManager2::instance->selectedvalue, 2);
    EXPECT_TRUE(buttons[1]->interactable);
    EXPECT_FALSE(buttons[2]->interactable);
}

// Choosing is not a toggle: a second call with the same outline must not put it out.
TEST_F(ShapeTab, TheChosenCategoryStaysLitWhenItIsChosenAgain) {
    openTab();
    const auto outline = buttons[0]->object().get<Image>();
    tab->EnableParent(outline);
    tab->EnableParent(outline);
    EXPECT_TRUE(outline->enabled());
    EXPECT_FLOAT_EQ(outline->color.a, 1);
}

TEST_F(ShapeTab, AChoiceThatTheListLacksPaintsNothing) {
    openTab();
    const Node parent = Node(object("bowl"));
    // Choices count from 1, so 4 is past the end of two pictures and 0 names none, even though the
    // list has a first entry. The bowl keeps the picture it was built with.
    tab->ChangeItem(4, parent, {"common/next", "common/tick"});
    tab->ChangeItem(0, parent, {"common/next"});
    EXPECT_EQ(object("bowl").get<SpriteRenderer>()->sprite, Art("common/tick"));
}

TEST_F(PastaKit, ALaterCopyOfTheStateDestroysItselfAndLeavesTheShape) {
    open();
    auto* const first = Harlune_Developer::GameManager2::instance.get();
    first->selectedvalue = 3;
    // Runs the builder again, which adds a second `GameManager2`. The first one outlives the load
    // and keeps its 3, and the newcomer is gone after the short run.
    loadScene("19 PastaMaking");
    run(0.5f);
    EXPECT_EQ(Harlune_Developer::GameManager2::instance.get(), first);
    EXPECT_EQ(first->selectedvalue, 3);
    EXPECT_EQ(findAll<Harlune_Developer::GameManager2>().size(), 1);
}

}  // namespace
}  // namespace pipkin::Pasta
