/*
 * Plays the chocolate melting scene: a pan, the stove's fire, a flavour, the pieces, the water and
 * the pour into the jug, after which the fountain scene opens. The melting process holds the pans
 * and flavour layers, while plate, bottle and jug are steps of their own that become ready in
 * turn. A saved key decides whether the pans are offered, and the flavour is kept in the
 * controller, where it outlives the scene. Ads asked for on the way hand the jug step to the
 * controller, which brings it back.
 */
#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "platform/animator.h"
#include "platform/graphics.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "CholateMelting";

class FountainMelting : public CakeTest {
protected:
    FountainMelting() {
        // Takes the scene's name from the jug step itself, so the counter stands wherever that
        // step goes.
        useScene({360, std::string(PureToJugPast::kNextScene), [this](Stage&) { ++fountains; }, Orientation::Portrait});
    }

    // A scene without this step makes at(0) throw instead of reading from an empty list.
    static CholateMeltingProcess& process() { return *findAll<CholateMeltingProcess>().at(0); }
    // The later steps wait on inactive objects.
    PureToJugPast& jug() { return *object("jug step").get<PureToJugPast>(); }
    cakePiceDrop& plate() { return *object("plate of pieces").get<cakePiceDrop>(); }
    WaterDrop& bottle() { return *object("water bottle").get<WaterDrop>(); }

    /// Opens the scene on a later play of the level, which offers the pans.
    void openOnALaterPlay() {
        // The process looks at this key as the scene opens, so it has to be written before the
        // launch. With 1 saved, the visit counts as a later play.
        saved.setInt(CholateMeltingProcess::kPlayedKey, 1);
        launch(kScene);
        ASSERT_TRUE(runUntil([] { return process().PainSelectBtns->isActive(); }, 1));
        run(0.5f);
    }
    /// Lights the stove and runs until the flavours are offered.
    void toTheFlavours() {
        followHandsUntil([] { return process().CholateSelectBtns->isActive(); });
        run(0.5f);
    }
    // An empty list counts as shown, and hidesAll() says yes to an empty list too; the two are
    // opposites only for lists with one layer.
    static bool shows(const Refs<Object>& layers) {
        return std::ranges::all_of(layers, [](const Ref<Object>& layer) { return layer->isActive(); });
    }
    static bool hidesAll(const Refs<Object>& layers) {
        return std::ranges::none_of(layers, [](const Ref<Object>& layer) { return layer->isActive(); });
    }
    /// The event-analytics events whose names end with the step's code.
    long eventsEnding(std::string_view code) const {
        // Counts in the list of sent analytics events, which is filled when the services are on,
        // and not in the custom events that reports() goes by.
        return std::ranges::count_if(sent, [&](const SentEvent& event) { return event.name.ends_with(code); });
    }

    int fountains = 0;
};

TEST_F(FountainMelting, TheFirstPlayPutsTheFirstPanOnTheStoveAtOnceAndLaterPlaysOfferThePans) {
    launch(kScene);
    // One tick is enough for the process to start, so a first play is seen to skip the choice at
    // once.
    tick();
    EXPECT_FALSE(process().PainSelectBtns->isActive());
    EXPECT_TRUE(process().PaineToolMove->enabled()) << "the pan comes in with no choice";
    EXPECT_EQ(process().paineBackImages[0]->sprite, process().PaineBackSP_1);
    // The first visit writes the key itself; the second launch below relies on that and sets
    // nothing.
    EXPECT_EQ(prefs().getInt(CholateMeltingProcess::kPlayedKey), 1);
    ASSERT_TRUE(runUntil([] { return process().IndiOfFire->isActive(); }, 1.5f));
    EXPECT_TRUE(process().FireBtnOn->enabled());

    // The next visit remembers the level was played.
    launch(kScene);
    tick();
    EXPECT_TRUE(process().PainSelectBtns->isActive());
    EXPECT_FALSE(process().PaineToolMove->enabled());
    EXPECT_FALSE(process().FireBtnOn->enabled()) << "no knob before a pan";
}

TEST_F(FountainMelting, APanPickDressesEveryPanOfTheSceneAndTheBarTakesNoSecondPick) {
    openOnALaterPlay();
    tap(object("pan_1"));
    tick();
    // The bar is still leaving one tick after the first pick. A second pick that got through would
    // dress the pans in the _1 sprites, while pan_1 stands for the _2 ones.
    tap(object("pan_0"));
    EXPECT_TRUE(process().PaineToolMove->enabled());
    ASSERT_EQ(process().paineBackImages.size(), 2u) << "the pan on the stove and the pan that pours";
    for (const auto& back : process().paineBackImages) EXPECT_EQ(back->sprite, process().PaineBackSP_2);
    for (const auto& front : process().PaineFrontImages) EXPECT_EQ(front->sprite, process().PaineFrontSP_2);
    run(0.5f);
    EXPECT_FALSE(process().PainSelectBtns->isActive());
    ASSERT_TRUE(runUntil([] { return process().FireBtnOn->enabled(); }, 1.5f));
}

TEST_F(FountainMelting, TheFlamesComeOnOnceAndBringTheFlavours) {
    launch(kScene);
    ASSERT_TRUE(runUntil([] { return process().FireBtnOn->enabled(); }, 1.5f));
    // Two taps in a row: the sound list must hold the fire once, so a second lighting would show.
    tap(process().FireBtnOn->object());
    tap(process().FireBtnOn->object());
    EXPECT_TRUE(process().FireOnObjects->isActive());
    EXPECT_FALSE(process().IndiOfFire->isActive());
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/fire_on"), 1);
    // The flavours must still be away at 0.6 s and there by 0.8 s, which pins their delay between
    // the two.
    run(0.6f);
    EXPECT_FALSE(process().CholateSelectBtns->isActive());
    run(0.2f);
    EXPECT_TRUE(process().CholateSelectBtns->isActive());
}

TEST_F(FountainMelting, AFlavourPickShowsThatFlavourAloneEvenWhenTheOtherIsTappedAfterIt) {
    launch(kScene);
    toTheFlavours();
    EXPECT_EQ(controller().CholateOrVanellaIndux, 1) << "vanilla before any choice";
    tap(object("flavour_0"));
    tick();
    tap(object("flavour_1"));
    EXPECT_EQ(controller().CholateOrVanellaIndux, 0);
    // Index 0 goes with the first list of layers and with CholateSp1. The later tap on flavour_1
    // may change neither the layers nor the index.
    EXPECT_TRUE(shows(process().PaneCholateLayer1));
    EXPECT_TRUE(hidesAll(process().PaneCholateLayer2));
    EXPECT_EQ(process().CholateOnPlate[0]->sprite, process().CholateSp1);
    EXPECT_TRUE(process().cholatePicePlate->isActive());
    run(0.5f);
    EXPECT_FALSE(process().CholateSelectBtns->isActive());
}

// What one flavour is expected to report. The last field names the action of the flavour not
// chosen, which must stay at zero.
struct Flavour {
    int index;
    std::string_view piecesAction, startCode, otherAction;
};

class EachFlavour : public FountainMelting, public ::testing::WithParamInterface<Flavour> {};

TEST_P(EachFlavour, PlaysThroughToTheFountainWithThatFlavourInEveryStep) {
    const Flavour flavour = GetParam();
    // With the services, so that the event-analytics events are sent.
    options.adFacade = true;
    launch(kScene);
    toTheFlavours();
    tap(object(flavour.index == 0 ? "flavour_0" : "flavour_1"));
    // These refer to lists inside the process, so they are good only while the melting scene is
    // loaded.
    const auto& mine = flavour.index == 0 ? process().PaneCholateLayer1 : process().PaneCholateLayer2;
    const auto& other = flavour.index == 0 ? process().PaneCholateLayer2 : process().PaneCholateLayer1;
    EXPECT_TRUE(shows(mine));
    EXPECT_TRUE(hidesAll(other));

    // Each tool is tapped twice; it works once.
    ASSERT_TRUE(runUntil([this] { return plate().PlateBtn->enabled(); }, 3));
    tap(plate().PlateBtn->object());
    tap(plate().PlateBtn->object());
    // Each tool's button is enabled when the step before it has finished, so the waits follow the
    // order of play: plate, bottle, jug.
    ASSERT_TRUE(runUntil([this] { return bottle().BottleBtn->enabled(); }, 8));
    EXPECT_TRUE(plate().PlatepiceHolds->isInside(*plate().BowlHoldCake)) << "the pieces stay in the pan";
    tap(bottle().BottleBtn->object());
    tap(bottle().BottleBtn->object());
    ASSERT_TRUE(runUntil([this] { return jug().NewBowlBtn->enabled(); }, 10));
    // Water grows to full size in the pan while what the bottle holds shrinks to nothing.
    EXPECT_EQ(bottle().BowlWaterPart->scale(), Vec2(1));
    EXPECT_EQ(bottle().WaterDropHolds->scale(), Vec2(0));
    tap(jug().NewBowlBtn->object());
    tap(jug().NewBowlBtn->object());
    // The jug has one layer for each flavour, and the chosen one alone is followed up to its
    // filled position.
    const Ref<Object> inTheJug = flavour.index == 0 ? jug().BigBowlHoldslayer : jug().BigBowlHoldslayer2;
    ASSERT_TRUE(runUntil([&] { return inTheJug->anchoredPosition() == PureToJugPast::kFilled; }, 6));
    ASSERT_TRUE(runUntil([this] { return fountains > 0; }, 8));
    run(1);

    EXPECT_EQ(fountains, 1);
    // Read after the fountain scene has opened, so the value has to live in the controller and not
    // in a step that went with its scene.
    EXPECT_EQ(controller().CholateOrVanellaIndux, flavour.index) << "the flavour carries on";
    EXPECT_EQ(reports(flavour.piecesAction, "Start"), 1);
    EXPECT_EQ(reports(flavour.piecesAction, "Complete"), 1);
    EXPECT_EQ(reports(flavour.otherAction, "Start"), 0);
    EXPECT_EQ(eventsEnding(flavour.startCode), 1);
    for (const std::string_view action : {"WaterDropToPane", "PoureMixtureIntoJug"}) {
        EXPECT_EQ(reports(action, "Start"), 1) << action;
        EXPECT_EQ(reports(action, "Complete"), 1) << action;
    }
}

// The last field of one row is the first action of the other, so a mix-up of flavours shows as a
// count that is not zero.
INSTANTIATE_TEST_SUITE_P(Flavours, EachFlavour,
                         ::testing::Values(Flavour{0, "CholatePieceDropToPain", "_CholtPainSt", "VanellaDropToPain"},
                                           Flavour{1, "VanellaDropToPain", "_VanellaToPainSt",
                                                   "CholatePieceDropToPain"}));

TEST_F(FountainMelting, AskingForAnAdBeforeTheJugLeavesTheJugStepWithTheControllerWhichBringsItBack) {
    // Sets the ad value as the mode is entered, before the melting scene opens, so it holds from
    // the first step on.
    configure = [](GameController& controller) { controller.FixedOrVariableAdValue = 1; };
    enterMode();
    goTo(kScene);
    followHandsUntil([this] { return jug().object().isActive(); });
    ASSERT_TRUE(runUntil([this] { return jug().BigBowl->isActive(); }, 2));
    EXPECT_TRUE(controller().pureToJugPast.live());
    // The number tells the controller where to go on after the ad: 15 while the jug step is
    // awaited, and 4 once the way leads to the next scene.
    EXPECT_EQ(controller().AfterCallingInterstatialads, 15);
    followHandsToScene(PureToJugPast::kNextScene);
    EXPECT_EQ(controller().AfterCallingInterstatialads, 4);
    EXPECT_EQ(fountains, 1);
}

}  // namespace
}  // namespace pipkin
