/*
 * Checks pasta making at two levels. The Pouring tests build a small scene of their own, in which
 * one tilted tool throws grains at a target, and measure how the target's alpha, the tool and the
 * next step's button react. The Making tests launch the real scene and follow its hands, watching
 * the bowl's contents, the reported events and the saved progress. In both, time is advanced by
 * hand, so every wait has to outlast the tilt, delay or fade before it.
 */
#include <gmock/gmock.h>

#include "core/dialogs/static_ref.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/pouring.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace pipkin::Pasta {
namespace {

using testing::IsSupersetOf;

// Expects a SpriteRenderer on the object; the result is used without a null check.
float alphaOf(const Object& object) {
    return object.get<SpriteRenderer>()->color.a;
}

/// How the pouring tool of a test is set.
struct Tool {
    // When true the tool tips back after its work and goes inactive; when false it stays out at
    // its full tilt.
    bool resetting = true;
    float startAngle = 0;
    bool rocking = false;
};

/// A shaker in a target, and a button as the step that its pour brings up. The grains are born inside the target,
/// so that every one of them lands at once, whichever way the shaker is tilted.
class Pouring : public GameTest {
protected:
    // The tag decides how the target takes the grains. The scene's lambda copies the string_view
    // but not its characters, so the tag must outlive the launch; the tests pass literals.
    void open(std::string_view targetTag, Tool tool = {}) {
        options.adFacade = false;
        options.scenes = {
            {1, "GameSelection", [](Stage&) {}},
            {63, "19 PastaMaking", [=, this](Stage& stage) {
                 const SceneFrame frame = sceneFrame(stage);
                 auto& scene = frame.world.child("bowl").at(6, 0).box2D({100, 100}).add<PastamakingScene>();
                 target = frame.world.sprite("target", "common/tick").at(0, -2).tag(targetTag);
                 Node(target).box2D({400, 400});
                 const Node button = frame.world.sprite("button", "common/tick").at(-6, 0).box2D();
                 // Starts inactive, so finding it active later proves that the pour moved the
                 // scene on to its next item.
                 scene.items.push_back(button.inactive().get<BoxCollider2D>());
                 addShaker(frame.world, tool);
             }}};
        launch("19 PastaMaking");
        run(0.3f);
    }

    void addShaker(Node world, Tool settings) {
        const Node tool = world.sprite("shaker", "common/tick").at(0, -2).angle(settings.startAngle);
        shaker = tool.add<RotateSample>();
        shaker->RotateAngle = 120;
        shaker->Delay = 0.1f;
        shaker->resetPosion = settings.resetting;
        shaker->isPong = settings.rocking;
        // With no speed and a life of five seconds, the grains stay where they are born, inside
        // the target's box.
        ParticleStyle grains{.art = {"common/pour/grain"}, .burst = kBurst, .life = {5, 5}, .speed = {0, 0}};
        grains.hitsColliders = true;
        const Node emitter = tool.particles("grains", grains).with<particleCollision>();
        // Starts hidden; the shaker shows it when its tilt completes, and a rocking shaker needs
        // the test to do so.
        shaker->Item = emitter.inactive();
    }

    /// Lets the shaker tilt and show its emitter, then throws `bursts` more bursts of grains.
    void pour(int bursts) {
        // Outlasts the tilt and the shaker's 0.1 s delay. With no bursts asked for, pour(0) is
        // just this wait.
        run(RotateSample::kTiltSeconds + 0.3f);
        for (int i = 0; i < bursts; ++i) {
            shaker->PlayParticle();
            // A tick after each burst lets its grains hit before the next burst is thrown.
            tick();
        }
    }

    static constexpr int kBurst = 7;
    Ref<Object> target;
    Ref<RotateSample> shaker;
};

TEST_F(Pouring, AnIngredientFillsGrainByGrainAndCountsOnlyAboveSevenTenths) {
    open("Ingredient");
    // Made transparent first, so that the alpha read later comes from the grains alone.
    target->get<SpriteRenderer>()->color.a = 0;
    // Eleven bursts of seven: 77 grains, just under the mark.
    pour(11);
    EXPECT_NEAR(alphaOf(*target), 77 * particleCollision::kFillPerHit, 1e-4f);
    EXPECT_TRUE(shaker->Item->isActive());
    EXPECT_FALSE(object("button").isActive());

    pour(1);
    // The twelfth burst makes 84 grains and passes the mark. The alpha then jumps to full instead
    // of stopping at 84 hits' worth, which is why the comparison is exact.
    EXPECT_EQ(alphaOf(*target), 1);
    EXPECT_FALSE(target->get<BoxCollider2D>()->enabled());
    EXPECT_FALSE(shaker->Item->isActive());
    EXPECT_TRUE(object("button").isActive());
}

// The start angle is 30 and not 0, so that a tool tipping back to zero would fail.
TEST_F(Pouring, AToolTipsBackToTheAngleItWasBuiltAtAndGoes) {
    // A rocking shaker's tilt never completes: its emitter is shown by hand, and its rocking stops for the way back.
    for (const bool rocking : {false, true}) {
        open("Ingredient", {.startAngle = 30, .rocking = rocking});
        EXPECT_FLOAT_EQ(shaker->rotationz(), 30);
        if (rocking) shaker->Item->setActive(true);
        pour(0);
        if (!rocking) {
            EXPECT_FLOAT_EQ(shaker->object().angle(), 120);
        }
        pour(12);
        // Covers the pause before the way back, the tilt itself and a small margin.
        run(shaker->Delay + RotateSample::kTiltSeconds + 0.1f);
        EXPECT_FLOAT_EQ(shaker->object().angle(), 30) << rocking;
        EXPECT_FALSE(shaker->object().isActive()) << rocking;
    }
}

TEST_F(Pouring, AToolThatDoesNotResetStaysTilted) {
    open("Ingredient", {.resetting = false});
    pour(12);
    run(2);
    EXPECT_TRUE(object("button").isActive());
    EXPECT_TRUE(shaker->object().isActive());
    EXPECT_FLOAT_EQ(shaker->object().angle(), 120);
}

// Soap loses alpha where an ingredient gains it, and its end puts the tool away without bringing
// up the next step.
TEST_F(Pouring, SoapWashesAwayAndATowelIsLeftAlone) {
    open("Soap");
    // Fifty grains take half of it.
    pour(7);
    EXPECT_NEAR(alphaOf(*target), 1 - 49 * particleCollision::kWashPerHit, 1e-4f);
    EXPECT_TRUE(shaker->object().isActive());
    // Fifteen bursts in all make 105 grains; at fifty to the half, that is more than the whole.
    pour(8);
    EXPECT_FALSE(shaker->object().isActive());
    EXPECT_FALSE(object("button").isActive());

    open("towel");
    pour(12);
    EXPECT_EQ(alphaOf(*target), 1);
    EXPECT_TRUE(shaker->object().isActive());
}

/// The scene itself, played by following its hands.
class Making : public GameTest {
protected:
    static constexpr std::string_view kScene = "19 PastaMaking";

    // True only for a picture that is nearly opaque and nearly full height, so one still fading in
    // or growing does not count yet. The picture is tested for null before its color is read.
    static bool shown(const Object& thing) {
        const Ref<Graphic> picture = thing.get<Graphic>();
        return thing.isActiveInTree() && picture && picture->color.a > 0.99f && thing.scale().y > 0.95f;
    }
};

TEST_F(Making, EachStepChangesTheBowlUntilTheDoughIsMadeAndTheSceneMovesOn) {
    launch(kScene);
    PastamakingScene& scene = *PastamakingScene::instance;
    // The order matters: seen collects each name the first time it counts as shown, and the two
    // lists are compared element by element.
    const std::vector<std::string> wanted{"FlourHeap", "EggInBowl", "SaltSpecks", "OilGlaze",
                                          "Beater",    "WaterPool", "dough"};
    std::vector<std::string> seen;
    followHandsUntil([&] {
        for (const std::string& name : wanted) {
            Object& thing = object(name);
            // The beater is judged by its place instead of its look: it counts once it is right of
            // x = -8.
            const bool there = name == "Beater" ? thing.isActiveInTree() && thing.position().x > -8 : shown(thing);
            if (there && std::ranges::find(seen, name) == seen.end()) seen.push_back(name);
        }
        return scene.nextButton->isActive();
    });
    EXPECT_EQ(seen, wanted);
    EXPECT_TRUE(scene.finalParticle->isActive());
    EXPECT_THAT(customEvents(), IsSupersetOf({"Pasta_Mode/Pasta_Making_Scene/Start",
                                              "Pasta_Mode/Pasta_Making_Scene/FlourBag_drag_complete",
                                              "Pasta_Mode/Pasta_Making_Scene/Eggs_drag_complete",
                                              "Pasta_Mode/Pasta_Making_Scene/SaltShaker_drag_complete",
                                              "Pasta_Mode/Pasta_Making_Scene/OilBottle_drag_complete",
                                              "Pasta_Mode/Pasta_Making_Scene/WaterJug_drag_complete",
                                              "Pasta_Mode/Pasta_Making_Scene/mixer_btn_clicked"}));
    EXPECT_EQ(prefs().getInt("PastaMakingScene"), 1);

    // The finished scene goes on by itself.
    EXPECT_TRUE(runUntil([] { return activeScene().name != kScene; }, 4));
    EXPECT_THAT(customEvents(), testing::Contains("Pasta_Mode/Pasta_Making_Scene/Complete"));
}

TEST_F(Making, TheMixerSwitchIgnoresAPressUnderTheExitDialog) {
    launch(kScene);
    PastamakingScene& scene = *PastamakingScene::instance;
    followHandsUntil([&] { return scene.mixerBtn->isActiveInTree() && scene.mixerBtn->position().x > -8; });
    run(0.5f);
    pressBackKey();
    run(0.5f);
    ASSERT_TRUE(StaticRef::isExitPanelOpen());
    // The switch has already slid into reach, so the open dialog is what holds this press back.
    tap(*scene.mixerBtn);
    StaticRef::instnace->ExitNo();
    ASSERT_TRUE(runUntil([] { return !StaticRef::isExitPanelOpen(); }, 2));
    // Looked at after the dialog has closed, so a press merely put off until then would show here
    // too.
    EXPECT_FALSE(scene.MixingGameObject->isActive());

    tap(*scene.mixerBtn);
    EXPECT_TRUE(scene.MixingGameObject->isActive());
    // Two taps but one report: the tap under the dialog left no event.
    EXPECT_EQ(std::ranges::count(customEvents(), "Pasta_Mode/Pasta_Making_Scene/mixer_btn_clicked"), 1);
}

TEST_F(Making, NextWaitsForTheDoughOnlyOnTheFirstVisit) {
    launch(kScene);
    run(1);
    EXPECT_FALSE(PastamakingScene::instance->nextButton->isActive());

    // The same key that a finished dough sets to 1, written here to stand for an earlier visit.
    prefs().setInt("PastaMakingScene", 1);
    launch(kScene);
    run(1);
    EXPECT_TRUE(PastamakingScene::instance->nextButton->isActive());
}

}  // namespace
}  // namespace pipkin::Pasta
