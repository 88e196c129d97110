/*
 * Drives the burger mode's three-card carousel through its running scene: taps on cards, arrows
 * and buttons go in, and card order, scene changes, game events and funnel log lines are checked.
 * Positions are read after a wait that gives the panels time to fly in, and card order is worked
 * out from them rather than from the carousel's own state. Funnel lines are caught by swapping the
 * log sink around a single action. The last test needs no game scene: it steps a separate panel
 * switcher over bare objects.
 */
#include "modes/burger/selection/selection.h"

#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/scene_buttons.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using Grelvane::nxt_btn;
using testing::Contains;
using testing::ElementsAre;
using Names = std::vector<std::string>;

class BurgerSelection : public GameTest {
protected:
    // Needs a game that is already running, since it only loads the scene; tests that begin here
    // call launch themselves. Without the 1.2 seconds the cards would be read while still flying
    // in.
    void open() {
        loadScene("BurgerSelectionScene");
        run(1.2f);
    }

    // Sorts the names by each card's present x, so the answer means something only when no turn is
    // under way. Index 1 is the front card.
    Names leftToRight() {
        Names cards{"burger", "FriesMaking", "colddrink"};
        std::ranges::sort(cards, {}, [&](const std::string& card) { return object(card).position().x; });
        return cards;
    }

    /// The last two words of each of the mode's funnel lines that `action` writes.
    Names funnelOf(const Action& action) {
        // A line counts only if it starts with exactly this text, which is then cut off: a line
        // ending in "value: LevelSelection : Status: Back" is returned as "LevelSelection :
        // Status: Back".
        constexpr std::string_view kLead = "Custom Event: NewUsers : key: Burger : value: ";
        Names lines;
        log::setEnabled(true);
        log::setSink([&](log::Level level, std::string_view line) {
            EXPECT_NE(level, log::Level::Error) << line;
            if (line.starts_with(kLead)) lines.emplace_back(line.substr(kLead.size()));
        });
        action();
        log::setEnabled(false);
        // The first sink holds a reference to the local list, so it has to be replaced before the
        // return. The replacement still fails the test on an error line.
        log::setSink([](log::Level level, std::string_view line) { EXPECT_NE(level, log::Level::Error) << line; });
        return lines;
    }

    // The handler's nxtbtn is set to the very object that carries it, so that a test can see what
    // nxt_fun does to the button.
    nxt_btn& addButton() {
        const Node button = Node(createObject("button")).with<Button>();
        auto& handler = button.add<nxt_btn>();
        handler.nxtbtn = button;
        return handler;
    }
};

TEST_F(BurgerSelection, EachCardStartsItsDishDirectlyAndTheNextDishIsOfferedAfterIt) {
    // The burger stands first and last because the offer wraps round after the third dish.
    // `seconds` is the delay between the tap and the scene change.
    const struct {
        std::string card, scene, funnel;
        float seconds;
    } kVisits[] = {
        {"burger", "BurgerCuttingVegiesScene", "BurgerMaking : Status: Select", 1.5f},
        {"FriesMaking", "PotatoCuttingForFriesScene", "BurgerFriesMaking : Status: Select", 1},
        {"colddrink", "DrinkMakingForBurgerScene", "BurgerColdDrink : Status: Select", 1},
        {"burger", "BurgerCuttingVegiesScene", "BurgerMaking : Status: Select", 1.5f},
    };
    launch("GameSelection");
    for (const auto& visit : kVisits) {
        SCOPED_TRACE(visit.card);
        open();
        // The scene is loaded afresh for each visit, so the dish in the middle must come from what
        // was chosen before, not from the carousel's last position.
        EXPECT_EQ(leftToRight()[1], visit.card);
        EXPECT_THAT(funnelOf([&] { tap(object(visit.card)); }), ElementsAre(visit.funnel));
        // Brackets the delay from both sides: for 1.5 seconds the old scene must still stand at
        // 1.4 and the new one must be there at 1.6.
        run(visit.seconds - 0.1f);
        EXPECT_EQ(activeScene().name, "BurgerSelectionScene");
        run(0.2f);
        EXPECT_EQ(activeScene().name, visit.scene);
    }
    EXPECT_THAT(gameEvents(), Contains("Start/BurgerSelectionScene").Times(4));
    EXPECT_THAT(gameEvents(), Contains("Complete/BurgerSelectionScene").Times(4));
}

TEST_F(BurgerSelection, TheFirstChoiceStands) {
    launch("BurgerSelectionScene");
    run(1.2f);
    // Nothing is run between the taps, so the second card and the back button arrive while the
    // first choice is still pending. A single Complete event shows that neither was taken as well.
    for (const char* name : {"burger", "FriesMaking", "backBtn"}) tap(object(name));
    EXPECT_TRUE(runUntilScene("BurgerCuttingVegiesScene", 2));
    EXPECT_THAT(gameEvents(), Contains("Complete/BurgerSelectionScene").Times(1));
}

TEST_F(BurgerSelection, TheHubOpensItAndBackReturnsThere) {
    launch("GameSelection");
    // The button may be covered at first, so the hands are followed until a touch at its position
    // lands on the button itself. The lookup can find nothing, hence the check before the name is
    // read.
    followHandsUntil([&] {
        const auto touched = uiAt(object("Burger").position());
        return touched && touched->name() == "Burger";
    });
    tap(object("Burger"));
    ASSERT_TRUE(runUntilScene("BurgerSelectionScene", 2.1f));
    EXPECT_THAT(funnelOf([&] { tap(object("backBtn")); }), ElementsAre("LevelSelection : Status: Back"));
    EXPECT_TRUE(runUntilScene("GameSelection", 1.1f));
}

TEST_F(BurgerSelection, ThePanelsFlyInSideBySideWithTheirShadowsUnderThem) {
    // Half a panel's width at scale 1. Multiplied by the world scale it gives the panel's edge: at
    // scale 0.5 the panel reaches 1.55 to either side of its centre.
    constexpr float kHalfWidth = 3.1f;
    launch("BurgerSelectionScene");
    const Names cards{"FriesMaking", "burger", "colddrink"};
    // Checks after every tick, not just at the end, so that an overlap in mid-flight is caught
    // too.
    for (int frame = 0; frame < 90; ++frame) {
        tick();
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            const Object& left = *object(cards[i]).findChild("panel");
            const Object& right = *object(cards[i + 1]).findChild("panel");
            EXPECT_LT(left.position().x + kHalfWidth * left.worldScale().x,
                      right.position().x - kHalfWidth * right.worldScale().x)
                << cards[i] << " overlaps " << cards[i + 1] << " on frame " << frame;
        }
    }
    for (const std::string& card : cards) EXPECT_TRUE(object(card).findChild("panel")->findChild("shadow"));
}

TEST_F(BurgerSelection, AnArrowTurnsOneStepHoweverOftenItIsTappedMeanwhile) {
    // Each row is the left-to-right order after that arrow, starting from the row before. "next"
    // moves the leftmost card to the right end: FriesMaking, burger, colddrink becomes burger,
    // colddrink, FriesMaking. "previous" does the reverse.
    const std::pair<const char*, Names> kTurns[] = {
        {"next", {"burger", "colddrink", "FriesMaking"}},     {"next", {"colddrink", "FriesMaking", "burger"}},
        {"next", {"FriesMaking", "burger", "colddrink"}},     {"previous", {"colddrink", "FriesMaking", "burger"}},
        {"previous", {"burger", "colddrink", "FriesMaking"}},
    };
    launch("BurgerSelectionScene");
    run(1.2f);
    for (const auto& [arrow, cards] : kTurns) {
        tap(object(arrow));
        run(0.3f);
        // Falls 0.3 seconds into the turn and must be swallowed; if it counted, the order would
        // end up two steps on.
        tap(object(arrow));
        run(0.25f);
        EXPECT_EQ(leftToRight(), cards);
        EXPECT_NEAR(object(cards[1]).scale().x, SwapSelection::kFrontScale, 0.001f);
        EXPECT_EQ(object("carousel").child(2).name, cards[1]) << "the front card draws last";
    }
}

TEST_F(BurgerSelection, BothArrowsAtOnceLeaveEveryCardInASlotAndBothArrowsLive) {
    launch("BurgerSelectionScene");
    run(1.2f);
    // The burger rests in the middle here, so its x serves as the middle slot's position for
    // whichever card ends up there.
    const Vec2 front = object("burger").position();
    tap(object("next"));
    run(0.2f);
    tap(object("previous"));
    run(0.6f);
    // This is one "previous" step from the opening order, as if "next" had not been tapped, so the
    // later arrow decides where the cards settle.
    EXPECT_THAT(leftToRight(), ElementsAre("colddrink", "FriesMaking", "burger"));
    EXPECT_NEAR(object("FriesMaking").position().x, front.x, 0.01f);
    const auto carousel = object("carousel").get<SwapSelection>();
    EXPECT_EQ(carousel->Selected, SwapSelection::levels::fries);
    EXPECT_TRUE(carousel->NextBtn->usable() && carousel->BackBtn->usable());
}

TEST_F(BurgerSelection, NextAndBackButtonsReportByScene) {
    const struct {
        const char* scene;
        Names words;
    } kCases[] = {
        {"BurgerDecorationScene",
         {"BurgerMaking : Status: SelectBurgerMakingSubLevel3", "BurgerMaking : Status: SkipBurgerMakingSubLevel3"}},
        {"PotatoCuttingForFriesScene",
         {"BurgerFriesMaking : Status: SelectFriesMakinfSubLevel1", "BurgerFriesMaking : Status: Skip"}},
        {"BurgerPattyMakingScene", {}},
    };
    for (const auto& [scene, words] : kCases) {
        launch(scene);
        nxt_btn& button = addButton();
        button.scene_name = "GameSelection";
        const Names reported = funnelOf([&] {
            // Next goes through the scene's own button and back through the handler added above.
            // The reported words must come in the order of these two calls; an empty list means
            // the scene reports nothing but still leaves.
            object("nextBtn").get<Button>()->onClick();
            button.back_fun();
        });
        EXPECT_EQ(reported, words);
        EXPECT_TRUE(runUntilScene("GameSelection", 1.1f)) << scene;
    }
}

TEST_F(BurgerSelection, ANextButtonClearsTheDropCountAndTakesNoSecondTap) {
    launch("BurgerSelectionScene");
    nxt_btn& button = addButton();
    Grelvane::TriggerScript::val = 2;
    button.nxt_fun();
    EXPECT_EQ(*Grelvane::TriggerScript::val, 0);
    EXPECT_FALSE(button.nxtbtn->get<Button>()->usable());
}

using PanelSwitcher = EngineTest;

TEST_F(PanelSwitcher, WrapsForwardsButNotBackwards) {
    using Grelvane::SelectionScene;
    auto& switcher = createObject("switcher").add<SelectionScene>();
    // Each assignment fills the switcher's field and hands the same object to the list, so the
    // list and the switcher cannot disagree.
    const Refs<Object> panels{switcher.BurgerPanel = createObject("burger"),
                              switcher.FriesPanel = createObject("fries"),
                              switcher.ColdDrinkPanel = createObject("drink")};
    constexpr auto kNext = &SelectionScene::Next, kBack = &SelectionScene::Back;
    Names shown;
    for (const auto step : {kBack, kNext, kNext, kNext, kNext, kBack, kBack}) {
        (switcher.*step)();
        for (const auto& panel : panels) {
            if (panel->isActive()) shown.push_back(panel->name);
        }
    }
    // Back on the first panel stays at burger; four Nexts give fries, drink, burger, fries; two
    // Backs give burger and burger again. Seven names for seven steps also prove that one panel is
    // active after each.
    EXPECT_THAT(shown, ElementsAre("burger", "fries", "drink", "burger", "fries", "burger", "burger"));
}

}  // namespace
}  // namespace pipkin
