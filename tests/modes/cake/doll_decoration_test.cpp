#include "modes/cake/levels/doll/decorelvl4.h"

#include "core/props/hint.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/levels/doll/made_doll_cake.h"
#include "platform/templates.h"

#include <gmock/gmock.h>

#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "DecoreLvl4";
/// From a press on the filler button to the end of a layer: the cone's way to it and its coating.
constexpr float kLayerHold = 2.9f;

class DollDecoration : public CakeTest {
protected:
    void open() {
        enterMode();
        goTo(kScene);
        // The cone comes in and the filler button is offered.
        run(2);
    }
    static Decorelvl4& step() { return *findAll<Decorelvl4>().at(0); }
    static int layer() { return Lvl4Controller::Instance->FillerLyrInt; }
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
    int reported(std::string_view ending) {
        return int(std::ranges::count_if(customEvents(), [&](const std::string& e) { return e.ends_with(ending); }));
    }
    float piped(int layer) { return object(fmt::format("skirt_{}", layer)).get<SpriteRenderer>()->fillAmount; }

    void pressFiller() { press(object("BtnOfConeFiller").position()); }
    /// One layer in one hold, and the cone back for the next.
    void pipeLayer() {
        pressFiller();
        run(kLayerHold);
        release();
        run(0.5f);
    }
    /// The whole skirt, and the cone gone.
    void pipeAll() {
        for (int i = 0; i < kSkirtLayers; ++i) pipeLayer();
        run(2);
    }
};

TEST_F(DollDecoration, AReleasePausesTheCreamAndTheNextPressGoesOnWithoutMovingTheCone) {
    // Opened by itself, the scene makes the doll cake's order.
    launch(kScene);
    run(2);
    EXPECT_EQ(controller().CurrentLvlNo, 4);
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Start"), 1);
    ASSERT_TRUE(step().indicatorCone->isActive());
    EXPECT_TRUE(object("skirt_0_glow").isActive());

    pressFiller();
    run(1);
    EXPECT_FALSE(step().indicatorCone->isActive());
    const Vec2 overLayer = step().cone->anchoredPosition();
    EXPECT_EQ(overLayer, kDollLayerAt[0]);
    release();
    const float paused = piped(0);
    EXPECT_GT(paused, 0.3f);
    run(1.5f);
    EXPECT_EQ(piped(0), paused);
    EXPECT_FALSE(step().FillLayerClip->isPlaying());
    // The hand comes back to ask for another hold.
    EXPECT_TRUE(step().indicatorCone->isActive());

    pressFiller();
    tick();
    EXPECT_EQ(step().cone->anchoredPosition(), overLayer);
    run(0.5f);
    EXPECT_GT(piped(0), paused);
    EXPECT_TRUE(step().FillLayerClip->isPlaying());
    release();
}

TEST_F(DollDecoration, TheLayersGoTopToBottomAndTheFinishedCoatShowsWhenTheConeHasLeft) {
    open();
    pipeLayer();
    EXPECT_EQ(layer(), 1);
    EXPECT_TRUE(step().fillayerImage[0]->isActive());
    EXPECT_FALSE(object("skirt_0_glow").isActive());
    EXPECT_TRUE(object("skirt_1_glow").isActive());
    EXPECT_EQ(step().cone->anchoredPosition(), step().initialPos);

    pipeLayer();
    EXPECT_EQ(layer(), 2);
    EXPECT_TRUE(step().fillayerImage[1]->isActive());
    // The third layer's end shows the middle layer's look again, not a look of its own.
    step().fillayerImage[1]->setActive(false);
    pressFiller();
    run(kLayerHold);
    release();
    EXPECT_EQ(layer(), 2);
    EXPECT_TRUE(step().fillayerImage[1]->isActive());
    EXPECT_FALSE(step().fillayerImage[2]->isActive());
    EXPECT_EQ(piped(2), 1);
    for (const Ref<Animator>& glow : step().BlackLayerAnim) EXPECT_FALSE(glow->object().isActive());

    // The cone comes back, then leaves; only then is the coat finished.
    run(0.6f);
    EXPECT_FALSE(step().EndLayer->isActive());
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Complete"), 1);
    run(0.5f);
    EXPECT_TRUE(step().EndLayer->isActive());
    EXPECT_FALSE(step().NectDecoDotPart->isActive());
    run(1.1f);
    // The pearls are offered with their skip, and the only hand shown is on the pearls.
    EXPECT_TRUE(step().NectDecoDotPart->isActive());
    EXPECT_TRUE(step().nextBtns->isActive());
    std::vector<Vec2> hands;
    for (const Ref<Hint>& hint : findAll<Hint>()) {
        if (hint->object().isActiveInTree()) hands.push_back(hint->object().position());
    }
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_LT(distance(hands[0], object("pearls").position()), 1.5f);
}

TEST_F(DollDecoration, PressesBetweenLayersAndReleasesBeforeTheConeArrivesChangeNothing) {
    open();
    pipeLayer();
    pressFiller();
    run(0.1f);
    // Let go on the cone's way to the layer: it waits there, with no cream.
    release();
    run(1);
    EXPECT_EQ(step().cone->anchoredPosition(), kDollLayerAt[1]);
    const float before = piped(1);
    run(1);
    EXPECT_EQ(piped(1), before);
    EXPECT_FALSE(step().FillLayerClip->isPlaying());

    // Called while the cone goes back, a press and a layer's end are ignored.
    pressFiller();
    run(2.7f);
    release();
    step().ONFillerDown();
    step().ChangeFillerInt_2();
    tick();
    EXPECT_EQ(layer(), 2);
    EXPECT_FALSE(step().FillLayerOnCakeAnim->enabled());
    step().OnFillerUp();
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DollDecoration, LeavingWithTheFillerPausedEndsItsLoopAndItsVibration) {
    open();
    pressFiller();
    run(1);
    const auto& loops = controller().stepLoops;
    EXPECT_NE(std::ranges::find(loops, step().FillLayerClip), loops.end());
    release();
    run(0.5f);
    // Paused, the cone goes on squeezing and buzzing until the layer ends...
    EXPECT_TRUE(controller().startVibrating);

    // ... but not when the child leaves.
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 1));
    run(0.2f);
    const int atHome = pulses();
    run(1);
    EXPECT_EQ(pulses(), atHome);
    EXPECT_FALSE(controller().startVibrating);
}

TEST_F(DollDecoration, ASecondTapOnThePearlsOrTheirSkipDropsNothingMore) {
    open();
    pipeAll();
    tap(object("pearls"));
    // The button and its skip go with the tap.
    EXPECT_FALSE(step().NectDecoDotPart->isActive());
    EXPECT_FALSE(step().nextBtns->isActive());
    step().TensileDropFun();
    step().CallingNextBtnFun();
    run(1);
    step().TensileDropFun();
    run(3);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(reported("topingDotDrop"), 1);
    // The landed pearls have given way to the ones that stay.
    for (const Refs<Object>* ends : {&step().EndPoint, &step().EndPoint2}) {
        for (const Ref<Object>& end : *ends) EXPECT_TRUE(end->isActive());
    }
    for (const Ref<Object>& drop : step().tensileDropRect2) EXPECT_FALSE(drop->isActive());
    EXPECT_EQ(step().dopEndCount, int(step().EndPoint2.size()));
    EXPECT_TRUE(step().NextDecoDropBtn->isActive());
    EXPECT_TRUE(step().nextBtns1->isActive());
}

struct Finish {
    const char* name;
    bool pearls;
    /// Taps that finish; all after the first must be ignored.
    std::vector<const char*> taps;
    float leavesAfter;
    bool doll;
};

class DollFinish : public DollDecoration, public testing::WithParamInterface<Finish> {};

TEST_P(DollFinish, ServesTheOrderOnceAndHomeGetsTheCakeAsItWas) {
    const Finish& finish = GetParam();
    // Home serves the cake on its counter, as the home screen does, once the mode has made it known.
    home = [](Stage& stage) {
        if (hasTemplate("MadeCake/4")) instantiate("MadeCake/4", stage.root("counter"));
    };
    open();
    addMadeDollCake();
    const int order = controller().LvlEncounterd;
    pipeAll();
    if (finish.pearls) {
        tap(object("pearls"));
        run(3.5f);
    } else {
        tap(object("nextBtn"));
        tick();
        // Skipped, the pearls give way to the doll at once.
        EXPECT_TRUE(step().NextDecoDropBtn->isActive());
        EXPECT_TRUE(step().nextBtns1->isActive());
        EXPECT_FALSE(step().NectDecoDotPart->isActive());
    }
    ASSERT_TRUE(step().NextDecoDropBtn->isActive());
    for (const char* button : finish.taps) {
        if (const Ref<Object> target = findObject(button); target && target->isActiveInTree()) {
            tap(*target);
        } else if (std::string_view(button) == "nextBtn") {
            step().CallingNextBtnFun2();
        } else {
            step().DoDecoRationPart();
        }
        // The doll's button and the skip go with the first tap.
        EXPECT_FALSE(step().NextDecoDropBtn->isActive());
        EXPECT_FALSE(step().nextBtns1->isActive());
        run(0.2f);
    }
    run(finish.leavesAfter - 0.2f * float(finish.taps.size()) - 0.3f);
    EXPECT_EQ(activeScene().name, kScene);
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 1));
    run(4);

    EXPECT_EQ(controller().LvlEncounterd, order + 1);
    EXPECT_EQ(prefs().getInt(cakeKeys::kOrder), order + 1);
    EXPECT_EQ(reported("TopingDollDrop"), finish.doll ? 1 : 0);
    EXPECT_EQ(object("pearl_1_0").isActive(), finish.pearls);
    EXPECT_EQ(object("EndLayer").isActive(), true);
    EXPECT_EQ(object("doll cake").findChild("doll")->isActive(), finish.doll);
}

INSTANTIATE_TEST_SUITE_P(Cake, DollFinish,
                         testing::Values(Finish{"WithPearlsAndTheDoll", true, {"doll", "nextBtn", "doll"}, 5.5f, true},
                                         Finish{"WithNeither", false, {"nextBtn", "doll", "nextBtn"}, 3.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pipkin
