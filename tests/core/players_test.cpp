/*
 * Checks three helpers that modes share: background music that outlives its scene, the particle
 * emitter for celebrations and the button that sends a message when tapped. The music tests switch
 * between small scenes of their own; the others build objects straight into the stage. Music and
 * emitter are both created more than once on purpose, to show that a single instance remains.
 */
#include "core/hub/game_selection.h"
#include "core/kit/celebrations.h"
#include "core/scene_kit.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KitchenMusic : public EngineTest {
protected:
    // Shop and Till both ask for the music, so the second visit brings a duplicate. The empty
    // scene carries the real hub's index.
    KitchenMusic() {
        relaunch({.scenes = {{kHubSceneIndex, "Hub", [](Stage&) {}},
                             {2, "Shop", playKitchenMusic},
                             {3, "Till", playKitchenMusic}}});
    }

    void visit(std::string_view scene) {
        switchScene(scene);
        run(1.2f);
    }
};

TEST_F(KitchenMusic, PlaysOnUnbrokenFromSceneToSceneUntilTheHub) {
    visit("Shop");
    visit("Till");
    // One recorded play means the first controller kept going and the copy from Till neither
    // restarted nor replaced it.
    EXPECT_THAT(soundsPlayed, ElementsAre("common/music_kitchen"));
    EXPECT_EQ(findAll<BgSoundController>().size(), 1u);
    EXPECT_TRUE(object("BgSound").get<AudioSource>()->isPlaying());

    visit("Hub");
    EXPECT_FALSE(BgSoundController::Instance);
}

TEST_F(KitchenMusic, StaysSilentWhenItBeganMutedAndTellsTheModesForEveryCopy) {
    std::vector<bool> told;
    BgSoundController::soundStateKnown->connect([&](bool on) { told.push_back(on); });
    // True stands for muted here, so the listeners are told false. Unmuting before Till changes
    // what the second copy reports, but the surviving controller began muted and stays silent.
    GameSelection::soundToggle = true;
    visit("Shop");
    GameSelection::soundToggle = false;
    visit("Till");
    EXPECT_THAT(soundsPlayed, IsEmpty());
    EXPECT_THAT(told, ElementsAre(false, true));
}

using Celebration = EngineTest;

TEST_F(Celebration, PlaysOneBurstForIdZeroOnlyAndAllBurstsOnRequest) {
    build(addPersistentPlayers);
    build(addPersistentPlayers);
    tick();
    ASSERT_EQ(findAll<ParticleEmitter>().size(), 1u);
    const auto emitter = ParticleEmitter::Instance();
    const auto playing = [] { return std::ranges::count_if(findAll<ParticleSystem>(), &ParticleSystem::isPlaying); };

    emitter->PlaySingleParticle(1);
    EXPECT_EQ(playing(), 0);
    emitter->PlaySingleParticle(0);
    EXPECT_EQ(playing(), 1);
    emitter->PlayMultipleParticle();
    // The single burst from before is still playing and is not one of the parent's children, hence
    // the 1 added to their count.
    EXPECT_EQ(playing(), 1 + emitter->MultiParticleParent->childCount());
}

class TapFeedback : public EngineTest {
protected:
    // Records the argument of each message it gets, but reports only "ring" as handled.
    struct Listener : Behaviour {
        std::vector<decltype(Message::argument)> heard;

        bool onMessage(const Message& message) override {
            heard.push_back(message.argument);
            return message.name == "ring";
        }
    };

    TapFeedback() {
        build([this](Stage& stage) {
            Node bell = stage.root("bell").box2D({400, 400}).scale(2);
            listener = bell.add<Listener>();
            button = bell.add<ButtonClicked>();
            button->TragetObject = bell;
            button->SendMessageToTraget = "ring";
            stage.canvas("ui").colorRect("cover", {100, 100}, {}).at(200, 0);
        });
        tick();
    }

    Ref<Listener> listener;
    Ref<ButtonClicked> button;
};

TEST_F(TapFeedback, SendsTheFirstArgumentThatIsSetBeforeHidingItself) {
    button->StringParameter = "twice";
    tap(Vec2(0));
    // The text is still set, yet the number is sent: it is looked at first, and 0 counts as set.
    // The button hides only after sending, so the second message is still heard.
    button->IntParameter = 0;
    button->deActiveGameObj = true;
    tap(Vec2(0));
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(std::get<std::string>(listener->heard[0]), "twice");
    EXPECT_EQ(std::get<int>(listener->heard[1]), 0);
    EXPECT_FALSE(button->object().isActive());
}

TEST_F(TapFeedback, IgnoresATouchThroughUiAndASecondFinger) {
    // The first finger lands where the cover lies over the bell. The second touches the bare bell
    // but is ignored for not being the first.
    press({2, 0});
    press({0, 0}, 1);
    run(0.2f);
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(TapFeedback, ATapDuringTheSquashDoesNotShrinkItForGood) {
    button->AutoClicked();
    tick(2);
    // The squash halves the scale from 2 to 1. A second click at this moment must still return to
    // 2; taking the current 1 as the normal size would leave the button small.
    EXPECT_EQ(button->object().scale(), Vec2(1));
    button->AutoClicked();
    run(0.3f);
    EXPECT_EQ(button->object().scale(), Vec2(2));
}

}  // namespace
}  // namespace pipkin
