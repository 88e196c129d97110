/*
 * Buys products by dragging them into the cart and follows the shop through its two halves to the
 * cash desk. Each purchase is recognised by the cart collider's count going up, and that count is
 * also what the tests wait on. Products 0 to 2 are on offer first; 3 to 5 follow once three are in
 * and the camera and cart have moved right.
 */
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/shop/shop.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "shop_fixture.h"

namespace pipkin::Donuts {
namespace {

class Shopping : public ShopScenes {
protected:
    // Hides the base's `open(scene)`, hence the qualified call; the references below are looked up
    // again for the scene just launched.
    void open() {
        ShopScenes::open("2 Scene_Shopping");
        shop = findOn<Scene_Shopping>("Scene_Shopping");
        front = findObject("CartFront");
        ASSERT_TRUE(shop && front);
        counter = front->get<Shopping_Collider>();
    }
    Ref<Object> item(int index) const { return shop->ItemsArray.at(std::size_t(index)); }
    // Both parts matter, since landing in the cart removes the drag and disables the collider.
    // Testing the drag first also means the collider is looked at only on things that have one.
    static bool draggable(const Ref<Object>& thing) {
        return thing->get<Drag_1>() && thing->get<Collider>()->enabled();
    }
    bool offered(int index) const { return draggable(item(index)); }
    /// Drags the product into the cart and waits for it to land there.
    void buy(int index) {
        // Read before the drag, so the wait works however full the cart already is.
        const int before = counter->count;
        drag(item(index), front);
        ASSERT_TRUE(runUntil([&] { return counter->count == before + 1; }, 5));
    }

    Ref<Scene_Shopping> shop;
    Ref<Object> front;
    Ref<Shopping_Collider> counter;
};

TEST_F(Shopping, ARunByTheHandsFillsTheCartAndOpensTheCashDesk) {
    open();
    followHandsToScene("3 Scene_Cash");
    EXPECT_EQ(prefs().getInt("2 Scene_Shopping"), 1);
}

// The right half's products are out of view until the pan, so they wait for it rather than be bought blind.
TEST_F(Shopping, TheRightHalfWaitsUntilThreeAreInTheCartAndThePanHasEnded) {
    open();
    ASSERT_TRUE(runUntil([&] { return offered(0); }, 6));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(offered(i), i < 3) << "product " << i;

    // Bought out of order, to show that the number in the cart opens the right half and not a
    // particular product.
    buy(2);
    buy(0);
    EXPECT_FALSE(offered(3));
    buy(1);
    run(2);
    EXPECT_FALSE(offered(3)) << "not while the view is moving";
    ASSERT_TRUE(runUntil([&] { return offered(3) && offered(4) && offered(5); }, 6));
    EXPECT_NEAR(shop->Camera->localPosition().x, Scene_Shopping::kRightX, 1e-3f);
    EXPECT_NEAR(shop->Cart->localPosition().x, Scene_Shopping::kRightX, 1e-3f);

    for (const int i : {5, 3, 4}) buy(i);
    EXPECT_TRUE(runUntilScene("3 Scene_Cash", 8));
}

TEST_F(Shopping, AnAcceptedProductRidesInTheCartAboveItsOldOrderAndNoLongerDrags) {
    open();
    ASSERT_TRUE(runUntil([&] { return offered(1); }, 6));
    // Taken before buying, because landing raises the order by `kSortRaise`.
    const int order = item(1)->sortingOrder();
    buy(1);
    const Ref<Object> bought = item(1);
    EXPECT_EQ(bought->parent(), &*front);
    EXPECT_EQ(bought->sortingOrder(), order + Shopping_Collider::kSortRaise);
    EXPECT_FALSE(bought->get<Drag_1>());
    EXPECT_FALSE(bought->get<Collider>()->enabled());
    // It lands up to 0.5 to the right of the mouth, in the units the scene is laid out in.
    EXPECT_GE(bought->localPosition().x, -1e-3f);
    EXPECT_LE(bought->localPosition().x, 0.5f + 1e-3f);
    EXPECT_NEAR(bought->localPosition().y, 0, 1e-3f);
}

TEST_F(Shopping, AProductThatLandsInTheCartBurstsTheCartsSparkles) {
    open();
    ASSERT_TRUE(runUntil([&] { return offered(0); }, 6));
    const auto burst = findOn<ParticleSystem>("HitP2");
    ASSERT_TRUE(burst);
    // Without this check, sparkles already playing from the start would pass the one after the
    // purchase.
    EXPECT_FALSE(burst->isPlaying());
    buy(0);
    EXPECT_TRUE(burst->isPlaying());
}

TEST_F(Shopping, OnlyProductsTaggedForTheShopDropIn) {
    open();
    ASSERT_TRUE(runUntil([&] { return offered(0); }, 6));
    // The tag changes only once the product is on offer, so the drag itself still works and the
    // tag alone can make the cart refuse it.
    item(0)->tag = "Untagged";
    drag(item(0), front);
    run(2);
    EXPECT_EQ(counter->count, 0);
    EXPECT_NE(item(0)->parent(), &*front);
}

}  // namespace
}  // namespace pipkin::Donuts
