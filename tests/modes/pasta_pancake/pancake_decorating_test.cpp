/*
 * Tests the decorating scene, where toppings are picked, two side foods are fetched and the meal
 * is eaten. PanCakeGameManager holds the choices, the side foods and the eaten count, and keeps
 * them across scene loads; the tool tab writes the choices there, and the plate shows what it
 * finds when the scene opens. Most tests therefore set that state, load the scene again and check
 * what is served. The LoneMask tests take a single eating mask out of the game and tap it.
 */
#include <gmock/gmock.h>

#include "modes/pasta_pancake/pancake/decorating/eat_masks.h"
#include "modes/pasta_pancake/pancake/decorating/plate.h"
#include "modes/pasta_pancake/pancake/decorating/tool_tab.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "platform/collider.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "14 Decorating";

/// Makes its side's food as the side scene would, then goes back to the meal.
class MakeSide : public Behaviour {
public:
    // Picks the food: fries when true, otherwise slush number 3.
    bool fries = false;

private:
    void onStarted() override {
        if (fries) {
            PanCakeGameManager::instance->IsFriesCreated = true;
        } else {
            PanCakeGameManager::instance->SlushID = 3;
        }
        // The food is recorded before the load, so the meal finds it in the shared state when it
        // opens.
        after(0.5f, [] { loadScene(std::string(kScene)); });
    }
};

SceneInfo sideScene(int index, std::string name, bool fries) {
    // The flag is set after add returns, so it counts on onStarted running later than this build.
    return {index, std::move(name), [fries](Stage& stage) { stage.root("side").add<MakeSide>().fries = fries; }};
}

class PancakeDecorating : public GameTest {
protected:
    PancakeDecorating() {
        // The side scenes are stood in for by ones that make their food at once.
        std::erase_if(options.scenes, [](const SceneInfo& scene) { return scene.index == 33 || scene.index == 34; });
        options.scenes.push_back(sideScene(33, "15 Fries", true));
        options.scenes.push_back(sideScene(34, "16 Slush", false));
        options.adFacade = false;
    }

    void open() {
        launch(kScene);
        run(0.5f);
    }
    /// Comes back to the meal with this much made, as from a side scene.
    void reopen(const std::array<int, 5>& chosen, int unlocked, bool fries, int slush) {
        // Needs open() to have run, since the manager must exist already. The state is written
        // before the load because the plate is laid out from it on opening.
        PanCakeGameManager& state = *PanCakeGameManager::instance;
        state.selectedvalue = chosen;
        state.DecorativeId = unlocked;
        state.IsFriesCreated = fries;
        state.SlushID = slush;
        loadScene(std::string(kScene));
        run(0.5f);
    }
    static PanCakeGameManager& state() { return *PanCakeGameManager::instance; }
    static PanCakeEnableLoadingScreen& plate() { return *PanCakeEnableLoadingScreen::instance; }
    bool interactable(std::string_view button) { return object(button).get<Button>()->interactable; }
    // A mask can be tapped only when it is both shown and has its collider on; an eaten food loses
    // the collider.
    static bool live(const Ref<Object>& mask) { return mask->isActive() && mask->get<Collider>()->enabled(); }
    int reported(std::string_view words) { return int(std::ranges::count(customEvents(), std::string(words))); }
    void choose(std::string_view category, std::string_view picture) {
        tap(object(category));
        // Gives the category's pictures time to come up before one of them is tapped.
        run(0.4f);
        tap(object(picture));
        run(0.4f);
    }

    // One sprite index from each category in order: 2 is a base, 6 lies in 5 to 11, 14 in 12 to
    // 22, 24 in 23 to 28 and 30 in 29 to 34.
    static constexpr std::array<int, 5> kAllChosen{2, 6, 14, 24, 30};
};

TEST_F(PancakeDecorating, TheHandsLeadThroughTheToppingsBothSidesAndTheMealToTheHub) {
    open();
    // The instance is tested first because the hands also pass through the side scenes, where
    // there need not be a plate.
    followHandsUntil([] { return PanCakeEnableLoadingScreen::instance && plate().next->isActive(); });

    EXPECT_EQ(reported("Pan_Cake_Mode/Decoration_Scene/Complete"), 1);
    // The controller reports each of the three starts, and the tool tab only the first of the visit.
    EXPECT_EQ(reported("Pan_Cake_Mode/Decoration_Scene/Start"), 4);
    EXPECT_EQ(saved.getInt(PanCakeEatMask::kCompleteKey), 1);
    EXPECT_FALSE(state().IsFriesCreated);
    EXPECT_EQ(state().SlushID, 0);
    EXPECT_EQ(state().IsEated, 0);
    // The pancake is eaten, so its toppings go; its base stays.
    EXPECT_EQ(state().DecorativeId, 0);
    EXPECT_EQ(state().selectedvalue[0], 0);
    EXPECT_THAT(std::vector(state().selectedvalue.begin() + 1, state().selectedvalue.end()), testing::Each(0));

    // Then a hand on Next, which leads to the hub.
    followHandsToScene("GameSelection");
}

TEST_F(PancakeDecorating, EachChoicePaintsItsCategorysLayerAndKeepsIt) {
    open();
    PanCakeToolTab& tab = *PanCakeToolTab::Instance;
    // Choice ids count from 1 and sprites from 0, so sprite is id - 1: id 13 gives sprite 12, the
    // first of category 2. The cases sit mostly at the edges of categories.
    const struct {
        int id, category, sprite;
    } cases[] = {{1, 0, 0}, {5, 0, 4}, {6, 1, 5}, {12, 1, 11}, {13, 2, 12}, {29, 3, 28}, {35, 4, 34}};
    for (const auto& c : cases) {
        tab.DataSet1(c.id);
        EXPECT_EQ(state().selectedvalue[std::size_t(c.category)], c.sprite) << c.id;
        EXPECT_EQ(tab.ItemsToUse[std::size_t(c.category)]->sprite, tab.SpriteSet.Getitem(c.sprite)) << c.id;
    }
    // Outside the 35, or past the end of a set that lacks some pictures: nothing changes, and nothing fails.
    const auto before = state().selectedvalue;
    const Art last = tab.ItemsToUse[4]->sprite;
    tab.DataSet1(0);
    tab.DataSet1(36);
    // Leaves sprites 0 to 29, so id 31, which needs sprite 30, falls just past the end although it
    // is one of the 35.
    tab.SpriteSet.spriteSet.resize(30);
    tab.DataSet1(31);
    EXPECT_EQ(state().selectedvalue, before);
    EXPECT_EQ(tab.ItemsToUse[4]->sprite, last);
}

TEST_F(PancakeDecorating, AChoiceOpensTheNextCategoryAndAnEarlierOneLocksNothing) {
    open();
    // The pancakes come plain, though the base's first choice is also the state's 0.
    EXPECT_FALSE(plate().BurgerItems[0]->sprite);
    EXPECT_TRUE(interactable("Syrup_Btn"));
    EXPECT_FALSE(interactable("Fruit_Btn"));
    choose("Syrup_Btn", "Syrup_2");
    EXPECT_TRUE(interactable("Fruit_Btn"));
    EXPECT_FALSE(interactable("Sprinkles_Btn"));
    choose("Fruit_Btn", "Fruit_3");
    choose("Syrup_Btn", "Syrup_4");
    // Three picks but two categories: choosing a syrup again leaves the count of unlocked steps as
    // it was.
    EXPECT_EQ(state().DecorativeId, 2);
    EXPECT_TRUE(interactable("Sprinkles_Btn"));
    // The saved numbers are sprite indices over all categories: Syrup_4 is 3, and Fruit_3 is 7,
    // because the fruits begin at 5.
    EXPECT_EQ(state().selectedvalue[0], 3);
    EXPECT_EQ(state().selectedvalue[1], 7);
}

TEST_F(PancakeDecorating, ComingBackWithEverythingMadeServesAllThreeFoods) {
    open();
    reopen(kAllChosen, 5, true, 2);
    for (const Ref<Object>& mask : {plate().FoodMask, plate().FriesMask, plate().SlushMask}) {
        EXPECT_TRUE(live(mask)) << mask->name;
    }
    for (const Ref<Object>& hand : {plate().CakeHand, plate().FriesHand, plate().SlushHand}) {
        EXPECT_TRUE(hand->isActive()) << hand->name;
    }
    EXPECT_FALSE(plate().gridObj->isActive());
    // SlushID counts from 1 with 0 for none, so slush 2 is the second entry of the array.
    EXPECT_TRUE(plate().Slush[1]->isActive());
    // Layer 3 wears sprite 24, the fourth entry of kAllChosen.
    EXPECT_EQ(plate().BurgerItems[3]->sprite, plate().SpriteSet.Getitem(24));
}

TEST_F(PancakeDecorating, BeforeTheMealOneHandPointsAtTheSideStillToMake) {
    open();
    // Fries are made and the slush is not, so the food cannot be eaten yet and the slush alone is
    // pointed at.
    reopen(kAllChosen, 5, true, 0);
    EXPECT_FALSE(plate().FoodMask->isActive());
    EXPECT_FALSE(plate().FriesHand->isActive());
    EXPECT_TRUE(plate().SlushHand->isActive());
    EXPECT_FALSE(object("friesBtn").isActive());
    EXPECT_TRUE(plate().Fries->isActive());

    // A button whose food is made leads nowhere.
    plate().enableLoadingScreen(33);
    run(1);
    EXPECT_EQ(activeScene().name, kScene);
}

TEST_F(PancakeDecorating, EatenFriesCanBeMadeAgainAndTheMealStillEnds) {
    open();
    reopen(kAllChosen, 5, true, 2);
    tap(plate().FriesMask->position());
    ASSERT_TRUE(runUntil([] { return !state().IsFriesCreated; }, 5));
    // One food of three is eaten. The pancake stays open to taps, and Next waits for the rest.
    EXPECT_EQ(state().IsEated, 1);
    EXPECT_TRUE(plate().FoodMask->get<Collider>()->enabled());
    EXPECT_FALSE(plate().next->isActive());

    // Back from a second trip the meal is served whole again, and eaten whole it ends.
    ASSERT_TRUE(runUntil([this] { return object("friesBtn").isActive(); }, 1));
    tap(object("friesBtn"));
    ASSERT_TRUE(runUntilScene("15 Fries"));
    ASSERT_TRUE(runUntilScene(kScene));
    run(0.5f);
    // Serving the whole meal again starts the eaten count afresh; otherwise the fries would count
    // twice.
    EXPECT_EQ(state().IsEated, 0);
    followHandsUntil([] { return plate().next->isActive(); });
    EXPECT_EQ(reported("Pan_Cake_Mode/Decoration_Scene/Complete"), 1);
}

TEST_F(PancakeDecorating, TheSlushCountsOnlyOnceItIsDrunk) {
    open();
    reopen(kAllChosen, 5, true, 4);
    tap(plate().SlushMask->position());
    // Hand and collider go off while the slush is still being drunk, so a second tap cannot start
    // it again. The state changes later, between this check and the one 0.6 s on.
    run(3);
    EXPECT_EQ(state().SlushID, 4);
    EXPECT_EQ(state().IsEated, 0);
    EXPECT_FALSE(plate().SlushHand->isActive());
    EXPECT_FALSE(plate().SlushMask->get<Collider>()->enabled());
    run(0.6f);
    EXPECT_EQ(state().SlushID, 0);
    EXPECT_EQ(state().IsEated, 1);
}

/// A mask on its own, with two bites.
struct LoneMask : EngineTest {
    PanCakeEatMask& place(std::string_view name, bool eating) {
        PanCakeEatMask* mask = nullptr;
        build([&](Stage& stage) {
            // The object is called FriesMask in both tests; what differs is the mask's own name
            // field and its eating flag.
            const Node food = stage.root("world").child("FriesMask").box2D({300, 300});
            food.child("bite_1").inactive();
            food.child("bite_2").inactive();
            mask = &food.add<PanCakeEatMask>();
            mask->name = name;
            mask->eating = eating;
        });
        // The fields are set during the build, so they are in place before this first tick.
        tick();
        return *mask;
    }
};

TEST_F(LoneMask, ANibbleMaskBitesAndGrowsBack) {
    PanCakeEatMask& mask = place("FriesMask", true);
    tap(mask.object().position());
    // Caught in the middle: one bite is out and the mask takes no taps. Half a second later both
    // bites are hidden again and it can be tapped.
    run(0.4f);
    EXPECT_TRUE(mask.object().child(0).isActive());
    EXPECT_FALSE(mask.object().get<Collider>()->enabled());
    run(0.5f);
    EXPECT_FALSE(mask.object().child(0).isActive());
    EXPECT_FALSE(mask.object().child(1).isActive());
    EXPECT_TRUE(mask.object().get<Collider>()->enabled());
}

TEST_F(LoneMask, AMaskOfAnotherNameIgnoresTaps) {
    PanCakeEatMask& mask = place("PancakeMask", false);
    tap(mask.object().position());
    run(1.5f);
    EXPECT_FALSE(mask.object().child(0).isActive());
    EXPECT_TRUE(mask.object().get<Collider>()->enabled());
}

}  // namespace
}  // namespace pipkin
