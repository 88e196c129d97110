#include "modes/icecream_donut/shop/supermarket.h"

#include "core/props/rewarded_lock.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class SupermarketTest : public GameTest {
protected:
    static icecreamShopping& shop() { return *icecreamShopping::instance; }

    void arrive(std::string_view scene = "Scene1") {
        launch(scene);
        run(1.5f);
    }
    void waitForGoods() {
        ASSERT_TRUE(runUntil([] { return !shop().refusesDrags(); }));
    }
    void walkIn(std::string_view scene = "Scene1") {
        arrive(scene);
        tap(object("purpleCart"));
        waitForGoods();
    }
    /// A tap is enough: a product flies to the trolley wherever it is let go.
    void take(Target product) {
        tap(product);
        run(0.5f);
    }
    void takeAll() {
        while (!shop().hints->indicatorItems.empty()) {
            waitForGoods();
            const int before = shop().totalCartItems;
            take(shop().hints->indicatorItems.front());
            ASSERT_EQ(shop().totalCartItems, before + 1);
        }
    }
};

TEST_F(SupermarketTest, AFullListLeadsToTheCashierWithItsEventsAndKeys) {
    walkIn("DonutShoppingScene");
    EXPECT_FALSE(shop().nextBtn->isActive());
    takeAll();
    EXPECT_EQ(shop().shopObject->anchoredPosition().x, -2713);
    ASSERT_TRUE(runUntilScene("LoadingScene"));

    EXPECT_THAT(gameEvents(), testing::ElementsAre("Start/DonutShoppingScene", "initial_default_cart_donut_shopping",
                                                   "ready_for_shopping_icecream", "two_items_shop_complete",
                                                   "four_items_shop_complete", "six_items_shop_complete",
                                                   "Complete/DonutShoppingScene"));
    EXPECT_THAT(customEvents(),
                IsSupersetOf({"Donut_Mode/Shopping_Scene/Start", "Donut_Mode/Shopping_Scene/Purple_Trolley_Clicked",
                              "Donut_Mode/Shopping_Scene/flour_start", "Donut_Mode/Shopping_Scene/flour_complete"}));
    for (const char* key : {"isDonutShoppingScenePlayed", "icecreamMaking", "scene2"}) EXPECT_EQ(saved.getInt(key), 1);
    EXPECT_FALSE(saved.has("isShoppingScenePlayed"));
    EXPECT_EQ(*SelectionScene::count, 2);
    EXPECT_TRUE(runUntilScene("DonutCashScene"));
}

TEST_F(SupermarketTest, AWrongProductAndASecondCopyAreRefusedWithTheCross) {
    walkIn();
    take(shop().hints->indicatorItems.front());
    EXPECT_TRUE(object("milk in cart").isActive());
    EXPECT_TRUE(shop().hints->running()) << "the hand must come back after a product that was only tapped";

    for (const auto& product : shop().racks[0].items) {
        if (product->name == "strawberries") continue;
        const Vec2 shelf = product->position();
        take(product);
        EXPECT_TRUE(shop().crossObject->isActive()) << product->name;
        EXPECT_EQ(product->position(), shelf);
        run(1);
    }
    EXPECT_EQ(shop().totalCartItems, 1);
    EXPECT_EQ(shop().itemsToPick.size(), 7);
}

TEST_F(SupermarketTest, TheAllInOneLayoutNeverScrollsAndKeepsTheListLit) {
    saved.setInt("shopping_scene_test", 2);
    walkIn();
    // As when the remote settings arrive late.
    saved.setInt("shopping_scene_test", 1);
    take(shop().hints->indicatorItems.front());
    EXPECT_EQ(shop().itemsToPick.at(1)->get<SpriteRenderer>()->color.a, 1);
    takeAll();
    run(2.8f);
    EXPECT_EQ(shop().shopObject->anchoredPosition().x, -3);
    EXPECT_GT(shop().cartOBJ->position().x, 7);
    EXPECT_THAT(soundsPlayed, testing::Not(Contains("common/wrong")));
    EXPECT_TRUE(runUntilScene("IcecreamCashScene"));

    saved.setInt("shopping_scene_test", 2);
    launch("DonutShoppingScene");
    EXPECT_FALSE(shop().isAllInOne);
}

TEST_F(SupermarketTest, EachVideoUnlocksItsTrolleyForGood) {
    const struct {
        const char *scene, *button, *reward, *event;
    } cases[] = {
        {"Scene1", "redCart", "reward_Icecream_Red_Trolley", "initial_red_cart_icecream_shopping"},
        {"Scene1", "greenCart", "reward_Icecream_Green_Trolley", "initial_green_cart_icecream_shopping"},
        {"DonutShoppingScene", "redCart", "reward_Donut_Red_Trolley", "initial_red_cart_donut_shopping"},
        {"DonutShoppingScene", "greenCart", "reward_Donut_Green_Trolley", "initial_green_cart_donut_shopping"}};
    for (const auto& c : cases) {
        arrive(c.scene);
        waitForVideo();
        tap(object(c.button));
        earnVideo();
        EXPECT_THAT(gameEvents(), IsSupersetOf({c.reward, c.event}));
        arrive(c.scene);
        EXPECT_FALSE(isLocked(object(c.button))) << c.reward;
    }
}

TEST_F(SupermarketTest, ChoosingTwiceWalksInOnceAndTheReopenedPanelGivesTheGameBack) {
    arrive();
    const Ref<Image> purple = object("purpleCart").get<Image>();
    for (const float pause : {0.1f, 1.0f, 0.0f}) {
        shop().selectDefaultCart(purple);
        run(pause);
    }
    waitForGoods();
    EXPECT_THAT(gameEvents(), Contains("ready_for_shopping_icecream").Times(1));
    EXPECT_EQ(shop().defaultCart->scale(), Vec2(1));

    tap(shop().cart_image);
    run(1);
    EXPECT_FALSE(shop().hints->running());
    tap(shop().cartsGrid_closeBtn);
    run(1);
    EXPECT_TRUE(shop().hints->running());
    EXPECT_TRUE(shop().cartGridBtn->usable());
}

TEST_F(SupermarketTest, BackLeadsToTheHubAndNextSkipsASecondVisit) {
    saved.setInt("isShoppingScenePlayed", 1);
    arrive();
    tap(object("backBtn"));
    EXPECT_TRUE(runUntilScene("GameSelection"));
    EXPECT_THAT(gameEvents(), Contains("back_btn_Scene1").Times(1));

    arrive();
    tap(shop().nextBtn);
    shop().nextBtnFun();
    EXPECT_TRUE(runUntilScene("IcecreamCashScene"));
    EXPECT_THAT(gameEvents(), Contains("Complete/IcecreamShoppingScene").Times(1));
    EXPECT_FALSE(saved.has("icecreamMaking"));
}

}  // namespace
}  // namespace pipkin
