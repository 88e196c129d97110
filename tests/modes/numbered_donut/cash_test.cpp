/*
 * Plays the till scene through the ShopScenes fixture, once by following the hint hands and once
 * by stepping through drawer, notes and receipt by hand. Cash opens the scene and keeps its
 * controller, from which the tests read the buttons, the notes and the target positions.
 * BothScenes runs the same Next and Home checks on the shopping and the cash scene, fed with scene
 * names by Row. A scene has to be open before a test asks for its controller.
 */
#include "modes/numbered_donut/shop/cash.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/shop/shop.h"
#include "platform/collider.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "shop_fixture.h"

namespace pipkin::Donuts {
namespace {

class Cash : public ShopScenes {
protected:
    void open() {
        ShopScenes::open("3 Scene_Cash");
        cash = findOn<Scene_Cash>("Scene_Cash");
        ASSERT_TRUE(cash);
    }

    Ref<Scene_Cash> cash;
};

TEST_F(Cash, ARunByTheHandsPaysHandsOverTheReceiptAndOpensTheKitchen) {
    open();
    followHandsToScene("4 Scene_Making");
    EXPECT_EQ(prefs().getInt("3 Scene_Cash"), 1);
}

TEST_F(Cash, EachStepWaitsForTheOneBefore) {
    open();
    EXPECT_FALSE(NumberedScene::isLive(cash->DrawerBtn)) << "not before the girl is at the counter";
    ASSERT_TRUE(runUntil([&] { return NumberedScene::isLive(cash->DrawerBtn); }, 5));
    EXPECT_TRUE(cash->HandIndication->isActive());
    EXPECT_NEAR(distance(object("CharacterGirl").localPosition(), Scene_Cash::kCounterSpot), 0, 1e-3f);

    tap(cash->DrawerBtn);
    tick(2);
    EXPECT_FALSE(NumberedScene::isLive(cash->DrawerBtn));
    EXPECT_FALSE(cash->HandIndication->isActive());
    ASSERT_TRUE(cash->Drawer->isActive());

    const Ref<Object> invoice = findObject("Invoice");
    // Kept before any note is paid, so that the later comparison shows whether the receipt has
    // moved.
    const float invoiceY = invoice->localPosition().y;
    const Ref<Object> drawer = findObject("Drawer_Collider");
    for (int i = 0; i < 2; ++i) {
        drag(cash->CashArray.at(std::size_t(i)), drawer);
        run(1);
        EXPECT_FALSE(cash->CashArray.at(std::size_t(i))->isActive()) << "note " << i << " is paid in";
    }
    // Two idle seconds give an early reaction time to show, so an unchanged drawer and receipt
    // mean that the scene waits for the third note.
    run(2);
    EXPECT_TRUE(cash->Drawer->isActive()) << "two notes are not enough";
    EXPECT_EQ(invoice->localPosition().y, invoiceY);

    drag(cash->CashArray.at(2), drawer);
    // The receipt gets its Drag_1 only when it can be handed over, so its final height is read
    // after that.
    ASSERT_TRUE(runUntil([&] { return invoice->get<Drag_1>() != nullptr; }, 6));
    EXPECT_FALSE(cash->Drawer->isActive());
    EXPECT_NEAR(invoice->localPosition().y, Scene_Cash::kInvoiceTopY, 1e-3f);

    drag(invoice, findObject("Girl_Collider"));
    EXPECT_TRUE(runUntilScene("4 Scene_Making", 8));
}

/// A scene finished before shows Next from the start, which leads on at once; Home leads to the hub.
struct Row {
    std::string_view scene, next;
};

class BothScenes : public ShopScenes, public testing::WithParamInterface<Row> {
protected:
    // Tries the shopping controller first and falls back on the cash one, so the shared tests need
    // not know which scene is loaded.
    Ref<NumberedScene> controller() const {
        if (const auto shop = findOn<Scene_Shopping>("Scene_Shopping")) return shop;
        return findOn<Scene_Cash>("Scene_Cash");
    }
};

TEST_P(BothScenes, NextIsLiveAtOnceWhenTheSceneWasFinishedBefore) {
    // Stored before the scene opens, so that the scene already finds the key when it starts.
    saved.setInt(GetParam().scene, 1);
    open(GetParam().scene);
    ASSERT_TRUE(runUntil([&] { return NumberedScene::isLive(controller()->Next); }, 1.5f));
    run(1);
    tap(controller()->Next);
    EXPECT_TRUE(runUntilScene(GetParam().next, 1));
}

TEST_P(BothScenes, HomeLeadsToTheHub) {
    open(GetParam().scene);
    tap(controller()->Home);
    EXPECT_TRUE(runUntilScene("GameSelection", 1));
}

INSTANTIATE_TEST_SUITE_P(Shop, BothScenes,
                         testing::Values(Row{"2 Scene_Shopping", "3 Scene_Cash"},
                                         Row{"3 Scene_Cash", "4 Scene_Making"}));

}  // namespace
}  // namespace pipkin::Donuts
