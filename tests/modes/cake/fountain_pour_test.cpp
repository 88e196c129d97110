/*
 * Plays the scene where the jug is tipped over the fountain, the tiers fill from the top down and
 * the batter scene follows. The mode is entered first so that the controller exists, then the
 * flavour is set, then the scene is opened, since its art depends on that flavour. The tests go on
 * from the moment the jug's button is enabled and take the Complete report as the sign that the
 * pour is over. Parameters cover both flavours and the ways of leaving, with and without the ad
 * protocol.
 */
#include "modes/cake/levels/fountain/fountain_pour.h"

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fountain/fountain_parts.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "CholateToFontain";
constexpr std::string_view kAction = "CholateDropOntoFountain";

class FountainPour : public CakeTest {
protected:
    FountainPour() {
        // The batter scene only counts its openings, which shows whether the step left more than
        // once.
        useScene({45, "Flour", [this](Stage&) { ++batters; }, Orientation::Portrait});
    }

    static CholateDrop& step() { return *findAll<CholateDrop>().at(0); }
    /// Opens the scene from the mode in a flavour, and runs until the jug waits over the fountain.
    void open(int flavour) {
        enterMode();
        // Has to stand between the two calls: before enterMode there is no controller to hold it,
        // and after goTo the scene is already dressed.
        controller().CholateOrVanellaIndux = flavour;
        goTo(kScene);
        ASSERT_TRUE(runUntil([] { return step().Flourbtn->enabled(); }, 3));
    }
    // Taps the place the hand points to and not an object, so the jug has to lie under the hand
    // for the tap to count.
    void tapTheJug() { tap(step().FlourIndicator->position()); }
    /// Taps the jug and runs until it is tipped and pouring.
    void toThePour() {
        tapTheJug();
        run(1.5f);
    }
    // The step sends this report at the end of the pour, before it leaves the scene, so a test can
    // still look at the jug and fountain.
    bool celebrated() const { return reports(kAction, "Complete") > 0; }

    int batters = 0;
};

class FountainFlavour : public FountainPour, public testing::WithParamInterface<int> {};

TEST_P(FountainFlavour, TheJugTheStreamAndTheFountainAreAllInTheChosenFlavour) {
    // The flavours are 0 and 1, so 1 - flavour gives the other one.
    const int flavour = GetParam(), other = 1 - flavour;
    open(flavour);
    // In these arrays the flavour is the index: the plain members stand at 0 and those ending in V
    // at 1. The order has to match the controller's index, and ParticleHolds below follows it too.
    const Ref<Object> upright[] = {step().Juglayer, step().JuglayerV};
    const Ref<Object> tipped[] = {step().JugTigeltLayer, step().JugTigeltLayerV};
    const Ref<ParticleSystem> streams[] = {step().CholateParticle, step().CholateParticleV};
    EXPECT_TRUE(upright[flavour]->isActive());
    EXPECT_FALSE(upright[other]->isActive());
    EXPECT_TRUE(streams[flavour]->object().isActive());
    EXPECT_FALSE(streams[other]->object().isActive());
    EXPECT_EQ(object("fountain_flow_1").get<SpriteRenderer>()->sprite, fountainArt("fountain_flow_1", flavour));
    EXPECT_EQ(object("fountain_pool").get<SpriteRenderer>()->sprite, fountainArt("fountain_pool", flavour));

    toThePour();
    EXPECT_TRUE(tipped[flavour]->isActive());
    EXPECT_FALSE(tipped[other]->isActive());
    // The upright and the tipped jug are separate objects, and one must go when the other comes,
    // or both would be seen.
    EXPECT_FALSE(upright[flavour]->isActive());
    EXPECT_TRUE(streams[flavour]->isPlaying());
    EXPECT_FALSE(streams[other]->isPlaying());

    ASSERT_TRUE(runUntil([this] { return celebrated(); }, 6));
    EXPECT_TRUE(upright[flavour]->isActive()) << "the jug stands up again with what is left";
    EXPECT_FALSE(tipped[flavour]->isActive());
    EXPECT_TRUE(step().ParticleHolds[std::size_t(flavour)]->isActive()) << "the fountain runs on";
    EXPECT_FALSE(step().ParticleHolds[std::size_t(other)]->isActive());
}

INSTANTIATE_TEST_SUITE_P(Flavours, FountainFlavour, testing::Values(0, 1));

TEST_F(FountainPour, OneTapFillsTheFountainFromTheTopAndTheJugGoesBackToItsPlace) {
    open(0);
    SpriteRenderer& top = *object("fountain_flow_1").get<SpriteRenderer>();
    SpriteRenderer& pool = *object("fountain_pool").get<SpriteRenderer>();
    EXPECT_EQ(top.color.a, 0) << "the fountain stands dry";
    // The second tap comes at once, while the first is at work; one Start and a hidden hand show
    // that it counted for nothing.
    tapTheJug();
    tapTheJug();
    EXPECT_EQ(reports(kAction, "Start"), 1);
    EXPECT_FALSE(step().FlourIndicator->isActive());
    EXPECT_FALSE(step().Dragobejct->isActive());

    run(0.5f);
    EXPECT_EQ(step().FlourMoveTransform->anchoredPosition(), step().pourPos) << "lifted over the fountain";
    // Together with the 0.5 s above this is 2.3 s after the tap, a moment when the top tier is
    // full and the pool is still under half. That proves the order of filling.
    run(1.8f);
    EXPECT_EQ(top.object().scale().y, 1) << "the top tier is full";
    EXPECT_LT(pool.object().scale().y, 0.5f) << "before the pool";
    EXPECT_TRUE(step().WaterDropclip->isPlaying());
    ASSERT_TRUE(runUntil([this] { return celebrated(); }, 6));
    EXPECT_FALSE(step().WaterDropclip->isPlaying());
    EXPECT_GT(pool.object().scale().y, 0.9f);
    // The jug has to be back at its place by the time the completion is reported, not merely on
    // its way.
    EXPECT_EQ(step().FlourMoveTransform->anchoredPosition(), step().FlourTargetPos) << "back on the worktop";
    EXPECT_LT(step().Juglayer->scale().y, 0.5f) << "less is left in the jug";
    EXPECT_EQ(reports(kAction, "Start"), 1);
    EXPECT_EQ(reports(kAction, "Complete"), 1);
    ASSERT_TRUE(runUntilScene("Flour", 2));
    // Two seconds more in the new scene, so that a late second departure would raise the count.
    run(2);
    EXPECT_EQ(batters, 1);
}

// One way of leaving the scene. The protocol is used when the step's canInter is set and the ad
// value is 1 as well; with either one missing the way leads straight on.
struct Ending {
    const char* name;
    bool canInter;
    int adValue;
    /// Through the ad protocol's call-back 16, or straight through the level's controller.
    bool throughTheProtocol;
};

class FountainEnding : public FountainPour, public testing::WithParamInterface<Ending> {};

TEST_P(FountainEnding, GoesOnToTheBatterOnce) {
    const Ending& ending = GetParam();
    open(1);
    // Both are set before the tap, so they are in place when the pour ends and the step chooses
    // its way.
    step().canInter = ending.canInter;
    controller().FixedOrVariableAdValue = ending.adValue;
    EXPECT_EQ(Lvl2Controller::Instance->ScaneName, "Flour");
    tapTheJug();
    ASSERT_TRUE(runUntil([this] { return celebrated(); }, 8));
    EXPECT_EQ(batters, 0) << "the celebration comes first";
    // Asked again, as a second finish would, it still leaves once.
    step().NextStep();
    step().NextStep();
    run(3);
    EXPECT_EQ(batters, 1);
    EXPECT_EQ(activeScene().name, "Flour");
    // Comparing the two truths checks both directions: 16 has to be there when the protocol is
    // used and must not be there otherwise.
    EXPECT_EQ(controller().AfterCallingInterstatialads == 16, ending.throughTheProtocol);
    if (ending.throughTheProtocol) {
        EXPECT_EQ(controller().SceneName, "Flour");
    }
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Endings, FountainEnding,
                         testing::Values(Ending{"AdsAskedFor", true, 1, true}, Ending{"NoAdValue", true, 0, false},
                                         Ending{"SceneAsksNone", false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pipkin
