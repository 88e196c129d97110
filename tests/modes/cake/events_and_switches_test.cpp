/*
 * Checks how the cake mode reports its custom events, and how numbers on the GameController decide
 * what a scene shows. A typical test stores a scene builder in `probe`, enters the mode, writes
 * its numbers on the controller and then loads "Probe", whose components take them up as they
 * start. The controller outlives scene loads, so what one scene leaves there can be read in the
 * next. After a load, objects are looked up again by name, because the builder's own references
 * belong to the scene it built.
 */
#include <set>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/events/game_events.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/switches/boards.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "modes/cake/switches/level_switches.h"

namespace pipkin {
namespace {

/// Adds a scene "Probe", built by `probe` when it loads.
class CakeProbe : public CakeTest {
protected:
    // The scene's builder captures `this` and looks at `probe` at each load, not here. A test can
    // therefore assign it later or swap it between two loads, and with none assigned the scene
    // comes up empty.
    CakeProbe() {
        options.scenes.push_back({310, "Probe",
                                  [this](Stage& stage) {
                                      if (probe) probe(stage);
                                  },
                                  Orientation::Portrait});
        // This key stands right behind the start name in the expected events: "Fondant_Part1"
        // becomes "Fondant_Part1_F".
        configure = [](GameController& c) { c.funnelsEventKeyString = "_F"; };
    }
    SceneBuilder probe;
};

// None of the sending flags is set here, so a caller switches on just the events it wants.
GameEvents& sceneEvents(std::string_view name) {
    Object& holder = createObject(std::string(name));
    holder.add<ScenenamelvlWise>();
    GameEvents& events = holder.add<GameEvents>();
    events.ProgressionStartEvent = "Fondant_Part1";
    events.DesignEventStart = "_PartSt";
    events.DesignEventComplete = "_Partcm";
    return events;
}

// Two events open the list as the scene starts, two come while it runs and two close it. The
// closing ones must still carry "_F" and the scene's word, although the controller is destroyed
// before the scene is left.
TEST_F(CakeProbe, AScenesEventsCarryItsOwnWordAndEndInOrderEvenAfterTheControllerHasGone) {
    probe = [](Stage&) {
        GameEvents& events = sceneEvents("Events");
        events.isPrgessionStart = events.isProgressionComplete = true;
        events.isDesingEventComplateOnDisable = events.isDesignEventShowingOnStart = true;
    };
    enterMode();
    goTo("Probe");
    // The spaces are dropped on the way out: the event is expected as "OvenDoorOpen".
    object("Events").get<GameEvents>()->SubmitEvents("Oven Door Open");
    cakeSteps::kMixIngredients.complete();
    controller().object().destroy();
    tick();
    goTo("Oven");
    EXPECT_THAT(customEvents(),
                testing::ElementsAre("Fondant_Part1_F/Start", "Fondant_Part1_F/_Probe_Scane/_PartSt",
                                     "Fondant_Part1_F/_Probe_Scane/OvenDoorOpen",
                                     "Fondant_Part1_F/_Probe_Scane/MixIngredient/Complate",
                                     "Fondant_Part1_F/_Probe_Scane/_Partcm", "Fondant_Part1_F/Complete"));
}

// The three ticks would show a start that is sent again each frame, and the change to "Oven" a
// completion sent without its flag.
TEST_F(CakeProbe, AProgressionStartAloneIsSentOnceAndNothingOnUnload) {
    probe = [](Stage&) { sceneEvents("Events").isPrgessionStart = true; };
    enterMode();
    goTo("Probe");
    tick(3);
    goTo("Oven");
    EXPECT_THAT(customEvents(), testing::ElementsAre("Fondant_Part1_F/Start"));
}

// The arguments are the order, whether this is a replay, and the variant held so far. Outside a
// replay, order 4 gives 0 for boards 1 and 2 while board 3 keeps the 2 it was handed; order 3
// changes neither.
TEST_F(CakeProbe, BoardsChooseTheVariantByOrderAndDrawItInReplay) {
    enterMode();
    struct Case {
        int order;
        int board1And2, board3;
    };
    // -1: the variant that the order had, here 2.
    for (const Case c : {Case{1, -1, 0}, {2, 1, -1}, {3, -1, -1}, {4, 0, -1}, {5, -1, 1}, {6, 2, -1}, {7, -1, 2}}) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(variantForBoards1And2(c.order, false, 2), c.board1And2 < 0 ? 2 : c.board1And2);
        EXPECT_EQ(variantForBoard3(c.order, false, 2), c.board3 < 0 ? 2 : c.board3);
    }
    std::set<int> drawn;
    // Without the replay flag both calls would return 0, so finding all three values shows that a
    // replay draws. With 120 draws, one of three evenly drawn values is very unlikely to stay
    // away.
    for (int i = 0; i < 60; ++i) {
        drawn.insert(variantForBoards1And2(4, true, 0));
        drawn.insert(variantForBoard3(3, true, 0));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

// Order 5 gives board 3 variant 1, and that one index picks both the second top sprite and the
// second decoration.
TEST_F(CakeProbe, TheFondantBoardShowsTheVariantOfItsOrder) {
    probe = [](Stage&) {
        auto& board = createObject("Board").add<BoardomgLv3>();
        board.canValueDeterMince = true;
        board.ToppartSp = {"common/close", "common/tick", "common/next"};
        board.TopartImage = createObject("Top").add<SpriteRenderer>();
        for (const char* name : {"Deco0", "Deco1", "Deco2"}) {
            Object& piece = createObject(name);
            piece.setActive(false);
            board.Decorationpice.push_back(piece);
        }
    };
    enterMode();
    // Set between entering and loading, so that the board finds the order when its scene starts.
    controller().LvlEncounterd = 5;
    goTo("Probe");
    EXPECT_EQ(controller().CurrentCakePieceValue, 1);
    EXPECT_EQ(object("Top").get<SpriteRenderer>()->sprite, Art("common/tick"));
    EXPECT_FALSE(object("Deco0").isActive());
    EXPECT_TRUE(object("Deco1").isActive());
}

// The first round plays order 2 outside a replay, which gives variant 1. The other eleven are
// replays with random picks, so they are held to ranges and to agreement between the controller's
// numbers and the picture.
TEST_F(CakeProbe, TheFountainBoardAsksForAFlavourAndOnePieceFromEachHalf) {
    probe = [](Stage&) {
        auto& board = createObject("Board").add<BoardingLvl1AndLvl2>();
        board.canValueDeterMince = true;
        // The demand serves as an index into this list. It is 1 or 2, so the sprite at index 0 is
        // not expected to show.
        board.vanellaSp = {"common/close", "common/tick", "common/next"};
        board.cholateorVanellaRneder = {createObject("Flavour").add<SpriteRenderer>()};
        for (int i = 0; i < 6; ++i) {
            Object& piece = createObject("Piece" + std::to_string(i));
            piece.setActive(false);
            board.cholate.push_back(piece);
        }
    };
    enterMode();
    for (int replay = 0; replay < 12; ++replay) {
        controller().CurrentLvlNo = 2;
        controller().LvlEncounterd = replay == 0 ? 2 : 4;
        controller().Repleated = replay > 0;
        goTo("Probe");
        const GameController& run = controller();
        if (replay == 0) {
            EXPECT_EQ(run.CurrentCakePieceValue, 1);
        }
        EXPECT_THAT(run.CurrentCakePieceValue, testing::AllOf(testing::Ge(1), testing::Le(2)));
        // Two picks in each round mean that a load replaces the earlier picks and does not add to
        // them. This is an ASSERT because the next lines index the list.
        ASSERT_EQ(run.CholateIndux.size(), 2U);
        EXPECT_THAT(run.CholateIndux[0], testing::AllOf(testing::Ge(0), testing::Le(2)));
        EXPECT_THAT(run.CholateIndux[1], testing::AllOf(testing::Ge(3), testing::Le(5)));
        const int demand = run.CholateOrVanellaRHFDemandByeChar;
        ASSERT_THAT(demand, testing::AllOf(testing::Ge(1), testing::Le(2)));
        EXPECT_EQ(object("Flavour").get<SpriteRenderer>()->sprite, Art(demand == 1 ? "common/tick" : "common/next"));
        for (int i = 0; i < 6; ++i) {
            // The halves 0 to 2 and 3 to 5 do not overlap, so exactly two of the six pieces must
            // show: picks 1 and 4 light Piece1 and Piece4.
            const bool asked = i == run.CholateIndux[0] || i == run.CholateIndux[1];
            EXPECT_EQ(object("Piece" + std::to_string(i)).isActive(), asked) << i;
        }
    }
}

// With no choice made the fountain uses index 1, the second layer sprite. `TopSp` holds one
// sprite, so index 1 lies past its end and the top keeps its empty picture. Once the index is 0,
// both lists have an entry for it.
TEST_F(CakeProbe, TheFountainTakesTheFlavourLastChosenAndVanillaBeforeAnyChoice) {
    probe = [](Stage&) {
        auto& fountain = createObject("Fountain").add<FountainCholateOrVanella>();
        fountain.FontainLayerSp = {"common/close", "common/tick"};
        fountain.FontainLayer = {createObject("Bowl").add<SpriteRenderer>(),
                                 createObject("Tier").add<SpriteRenderer>()};
        fountain.TopSp = {"common/close"};
        fountain.top = {createObject("Top").add<SpriteRenderer>()};
    };
    enterMode();
    goTo("Probe");
    EXPECT_EQ(object("Tier").get<SpriteRenderer>()->sprite, Art("common/tick"));
    // A list without a sprite for the flavour leaves its pictures as they were drawn.
    EXPECT_EQ(object("Top").get<SpriteRenderer>()->sprite, Art());
    controller().CholateOrVanellaIndux = 0;
    goTo("Probe");
    EXPECT_EQ(object("Bowl").get<SpriteRenderer>()->sprite, Art("common/close"));
    EXPECT_EQ(object("Top").get<SpriteRenderer>()->sprite, Art("common/close"));
}

/// Reads its object's name as it is created, as a rewarded unlock button reads its key.
class KeyReader : public Behaviour {
public:
    std::string key;

private:
    // The name is read once, so a rename that came after this call would leave the old name in
    // `key`.
    void onCreated() override { key = object().name; }
};

TEST_F(CakeProbe, LevelSwitchesFollowTheLevelDesign) {
    probe = [](Stage&) {
        Object& button = createObject("Reward");
        auto& names = button.add<ActivenameBasedOnlvlForReward>();
        names.nameLvl1 = "Sprinkles_Lvl1";
        names.NameLvl2 = "Sprinkles_Lvl2";
        button.add<KeyReader>();

        auto& rewards = createObject("Rewards").add<ActiveRewardBtnBasedOnLvl>();
        Object* objects[] = {&createObject("Obj1"), &createObject("Obj2"), &createObject("Obj3"),
                             &createObject("Obj4")};
        // Obj1 starts hidden and the others shown, so the result for level 5, false, true, true,
        // true, is the scene just as it was built.
        objects[0]->setActive(false);
        rewards.Obj1 = *objects[0];
        rewards.Obj2 = *objects[1];
        rewards.Obj3 = *objects[2];
        rewards.Obj4 = *objects[3];
    };
    enterMode();
    controller().CurrentLvlNo = 2;
    goTo("Probe");
    EXPECT_EQ(object("Sprinkles_Lvl2").get<KeyReader>()->key, "Sprinkles_Lvl2");
    const auto shown = [this] {
        std::vector<bool> on;
        for (const char* name : {"Obj1", "Obj2", "Obj3", "Obj4"}) on.push_back(object(name).isActive());
        return on;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false, false));

    controller().CurrentLvlNo = 5;
    loadScene("Oven");
    goTo("Probe");
    // Finding the button under the name it was built with shows that level 5 did not rename it.
    EXPECT_TRUE(object("Reward").get<KeyReader>());
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true, true));
}

// The cake piece value is 0 and the particle layer 2, so the option that opens tells which number
// was used: Option2 for the layer, Option0 for the piece.
TEST_F(CakeProbe, ARewardPanelOnSprinklesOpensTheParticleLayersOption) {
    probe = [](Stage&) {
        Object& panel = createObject("Panel");
        panel.setActive(false);
        auto& buttons = panel.add<DisableBtns>();
        buttons.CheckWichOnRewardedBtns = buttons.RewardsOnSprinkle = true;
        for (const char* name : {"Option0", "Option1", "Option2"}) {
            Object& option = createObject(name);
            auto& parts = option.add<IsBtnsPartsOnRewarded>();
            Object& part = option.addChild(std::string(name) + "Part");
            part.setActive(false);
            parts.OnRewardObjects = {part};
            buttons.RewardOptionToOn.push_back(parts);
        }
    };
    enterMode();
    controller().CurrentCakePieceValue = 0;
    controller().DecoParticleLayer = 2;
    goTo("Probe");
    object("Panel").setActive(true);
    tick();
    EXPECT_FALSE(object("Option0Part").isActive());
    EXPECT_TRUE(object("Option2Part").isActive());
}

// The receiving cake has more slots than were saved: five parts against three, four images against
// two, three sprites against one. Slots past the saved count must stay as built, and the checks
// sit on both sides of each limit.
TEST_F(CakeProbe, ASnapshotDressesExactlyTheSavedPartsOfTheReceivingCake) {
    probe = [](Stage&) {
        auto& saver = createObject("Saver").add<DataSaveLvl1And2>();
        for (int i = 0; i < 3; ++i) {
            Object& part = createObject("saved part");
            part.setActive(i != 1);
            saver.IsActiveObject.push_back(part);
        }
        for (int i = 0; i < 2; ++i) {
            auto& image = createObject("saved image").add<SpriteRenderer>();
            image.sprite = "common/tick";
            saver.IsSelectImpage.push_back(image);
        }
        saver.IsSelectdSprite.push_back(createObject("saved sprite").add<SpriteRenderer>());
        saver.IsSelectdSprite.back()->sprite = "common/next";
    };
    enterMode();
    goTo("Probe");
    object("Saver").get<DataSaveLvl1And2>()->DataToSave();
    EXPECT_THAT(controller().IsObjectActive, testing::ElementsAre(true, false, true));

    probe = [](Stage&) {
        auto& cake = createObject("Cake").add<SavedDataApliedOnCake>();
        // These parts start active and the pictures start as "common/close", so a hidden part 1
        // and changed sprites must come from the snapshot.
        for (int i = 0; i < 5; ++i) cake.IsActiveObject.push_back(createObject("part " + std::to_string(i)));
        for (int i = 0; i < 4; ++i) {
            auto& image = createObject("image " + std::to_string(i)).add<SpriteRenderer>();
            image.sprite = "common/close";
            cake.IsSelectImpage.push_back(image);
        }
        for (int i = 0; i < 3; ++i) {
            auto& sprite = createObject("sprite " + std::to_string(i)).add<SpriteRenderer>();
            sprite.sprite = "common/close";
            cake.IsSelectdSprite.push_back(sprite);
        }
    };
    goTo(kCakeHomeScene);
    goTo("Probe");
    const auto active = [this](int i) { return object("part " + std::to_string(i)).isActive(); };
    const auto art = [this](const std::string& name) { return object(name).get<SpriteRenderer>()->sprite; };
    EXPECT_TRUE(active(0));
    EXPECT_FALSE(active(1));
    EXPECT_TRUE(active(2));
    EXPECT_TRUE(active(3));
    EXPECT_EQ(art("image 1"), Art("common/tick"));
    EXPECT_EQ(art("image 2"), Art("common/close"));
    EXPECT_EQ(art("sprite 0"), Art("common/next"));
    EXPECT_EQ(art("sprite 1"), Art("common/close"));
}

}  // namespace
}  // namespace pipkin
