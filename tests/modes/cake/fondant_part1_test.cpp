/*
 * Plays the first fondant scene, where marshmallows, flour, milk and eggs go into one bowl before
 * the sugar scene opens. Tests either follow the pointing hands to the end or stop between steps
 * to look at the bowl. A step becomes active when its turn comes, so step() finds the components
 * early and the tests then wait for their objects to wake. The last test drives HoldWork alone, on
 * a tool made for it.
 */
#include <gmock/gmock.h>

#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fondant/fondant_steps.h"

namespace pipkin {
namespace {

using testing::Contains;

class FondantPart1 : public CakeTest {
protected:
    FondantPart1() {
        useScene({339, "FundateCakeSugar", [](Stage&) {}, Orientation::Portrait});
    }

    void open() {
        // The level and scene names set after the launch become the first two parts of the
        // reports. words() spells the same pair, so the two places have to change together.
        launch("FundateCakePart1");
        *GameController::LevelName = "Fondant";
        *GameController::SceneNameLvlWise = "_FundateCakePart1_Scane";
    }
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
    /// The step of that kind, waiting or not.
    template <class T>
    T& step() {
        // Looks through the direct children of the steps object and takes the first match. A
        // missing step throws, which ends the test there instead of handing out a null reference.
        const Ref<Object> steps = findObject("steps");
        for (const Ref<Object>& child : steps->children()) {
            if (const Ref<T> found = child->get<T>()) return *found;
        }
        throw std::runtime_error("no such step");
    }
    // Builds a whole event name: "EggDropIntoBowl" with "Start" gives
    // "Fondant/_FundateCakePart1_Scane/EggDropIntoBowl/Start".
    static std::string words(std::string_view action, std::string_view phase) {
        return "Fondant/_FundateCakePart1_Scane/" + std::string(action) + "/" + std::string(phase);
    }
};

TEST_F(FondantPart1, EachThingTappedGoesIntoTheBowlInTurnAndTheBowlLeavesForTheSugar) {
    open();
    followHandsToScene("FundateCakeSugar");

    // The flour and the milk share their words; only the last egg completes.
    const std::pair<std::string, int> reports[] = {
        {words("MerchMellowDropIntoBowl", "Start"), 1}, {words("MerchMellowDropIntoBowl", "Complete"), 1},
        {words("FlourDropIntoBowl", "Start"), 2},       {words("FlourDropIntoBowl", "Complete"), 2},
        {words("EggDropIntoBowl", "Start"), 2},         {words("EggDropIntoBowl", "Complete"), 1},
    };
    // Times asks for the exact number, so a report sent twice fails just as a missing one does.
    for (const auto& [report, times] : reports) {
        EXPECT_THAT(customEvents(), Contains(report).Times(times)) << report;
    }
}

TEST_F(FondantPart1, TheMixtureChangesAtEveryStep) {
    open();
    auto& marshmallows = step<MarchMellowDrop>();
    auto& flour = step<FlourDroplvl3>();
    auto& milk = step<MalikDrop>();
    // Taken before play starts; the pieces must end up as children of this object.
    const Ref<Object> contents = marshmallows.Parent;

    followHandsUntil([&] { return flour.object().isActive(); });
    for (const Ref<Object>& piece : marshmallows.DropObject) {
        ASSERT_TRUE(piece && piece->isActive());
        EXPECT_EQ(piece->parent(), &*contents);
    }
    // The flour layer starts with no width and has grown to full width by the time the milk's turn
    // comes.
    EXPECT_EQ(flour.BowlFourPart->scale().x, 0);

    followHandsUntil([&] { return milk.object().isActive(); });
    EXPECT_FLOAT_EQ(flour.BowlFourPart->scale().x, 1);
    EXPECT_LE(marshmallows.DropObject[0]->get<SpriteRenderer>()->color.a, 0.21f);
    // The milk layer waits below its resting place and has risen to zero when the eggs take over.
    const Vec2 low = milk.BowlFourPart->anchoredPosition();
    EXPECT_LT(low.y, 0);

    followHandsUntil([&] { return milk.eggBreaks->enabled(); });
    EXPECT_EQ(milk.BowlFourPart->anchoredPosition(), Vec2(0));
    EXPECT_FALSE(milk.eggBreaks->EggInBowl->isActive());
    followHandsToScene("FundateCakeSugar");
}

TEST_F(FondantPart1, TheMarshmallowBagLeavesItsShadowWhileLiftedAndFindsItAgainWhenBack) {
    open();
    auto& marshmallows = step<MarchMellowDrop>();
    EXPECT_TRUE(marshmallows.shadow->isActive());
    followHandsUntil([&] { return marshmallows.AnimMove->enabled(); });
    EXPECT_FALSE(marshmallows.shadow->isActive()) << "lifted over the bowl";
    followHandsUntil([&] { return step<FlourDroplvl3>().object().isActive(); });
    EXPECT_TRUE(marshmallows.shadow->isActive()) << "back on the worktop";
}

TEST_F(FondantPart1, ExtraTapsOnAToolThatIsAlreadyAtWorkDoNothing) {
    open();
    auto& marshmallows = step<MarchMellowDrop>();
    ASSERT_TRUE(runUntil([&] { return marshmallows.Dragobejct->enabled(); }, 2));
    // Calling the handler directly goes past the button, so the step itself has to ignore a
    // repeat. Two calls and one Start show that it does.
    marshmallows.FlourBtnClickFun();
    marshmallows.FlourBtnClickFun();
    run(0.2f);
    EXPECT_THAT(customEvents(), Contains(words("MerchMellowDropIntoBowl", "Start")).Times(1));

    // An egg that waits for its step takes no tap either.
    auto& egg = *step<MalikDrop>().eggBreaks;
    // The marshmallows are still at work here, so the egg's turn is far off: no click is counted,
    // it stays at its starting place and no trail shows.
    egg.EggDownClickFun();
    run(1);
    EXPECT_EQ(egg.clickIndux, 0);
    EXPECT_EQ(egg.object().position(), egg.EggMoveTransform->position());
    EXPECT_FALSE(egg.Trails->isActive());
}

TEST_F(FondantPart1, TheMilkHandsOverToTheEggsInItsSceneWhenItMayAskForAnAd) {
    open();
    auto& milk = step<MalikDrop>();
    // The step's own flag and the controller's value are both set before the milk is played, so
    // the hand-over goes through the ad call-back, numbered 20, while the scene stays open.
    milk.canInter = true;
    controller().FixedOrVariableAdValue = 1;
    followHandsUntil([&] { return milk.eggBreaks->enabled(); });
    EXPECT_EQ(activeScene().name, "FundateCakePart1");
    EXPECT_EQ(controller().AfterCallingInterstatialads, 20);
    EXPECT_TRUE(controller().CalledOnlyOnce);
    followHandsToScene("FundateCakeSugar");
}

TEST_F(FondantPart1, WorkDoneByHoldingPausesOnReleaseAndEndsWithTheScene) {
    open();
    Object& tool = createObject("tool");
    Animator& animator = tool.add<Animator>();
    // The clip moves x from 0 to 5 over 5 s at an even pace, so one second of holding gives about
    // 1, well over the 0.5 asked for below.
    animator.addState("roll", Clip{5}.moveX({{0, 0}, {5, 5, Ease::Linear}}));
    // Switched off at first, so that it is the HoldWork that sets the tool moving.
    animator.setEnabled(false);
    AudioSource& loop = tool.add<AudioSource>(Sound("common/bubbles"));
    const HoldWork work{.animators = {animator}, .loop = loop};

    work.run(true);
    run(1);
    const float rolled = tool.localPosition().x;
    EXPECT_GT(rolled, 0.5f);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_GT(pulses(), 30);

    work.run(false);
    run(1);
    // Compared with the place reached at release: a pause keeps the pose and does not rewind it.
    EXPECT_FLOAT_EQ(tool.localPosition().x, rolled);
    EXPECT_FALSE(loop.isPlaying());
    const int paused = pulses();
    run(0.5f);
    EXPECT_EQ(pulses(), paused);

    // Held when the child leaves, the vibration ends with the scene.
    work.run(true);
    // No run(false) follows, so the change of scene alone has to stop the pulses.
    goTo(kCakeHomeScene);
    const int atHome = pulses();
    tick(10);
    EXPECT_EQ(pulses(), atHome);
}

}  // namespace
}  // namespace pipkin
