/*
 * Checks how NumberedScene moves from one scene to the next, on a minimal shop whose neighbours
 * are empty scenes. The fixture's open lists the scenes, builds the shop and launches it; the
 * tests then trigger a Next, an automatic Next or a Home and read the active scene and the stored
 * key.
 */
#include "modes/numbered_donut/chain.h"
#include "modes/numbered_donut/buttons.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

struct Shop : NumberedScene {
    Shop() : NumberedScene(kShopping) {}
};

/// The shop with a Next and a Home, beside the scenes they lead to.
class NumberedChain : public GameTest {
protected:
    void open() {
        options.adFacade = false;
        const auto bare = [](Stage&) {};
        options.scenes = {{1, "GameSelection", bare},
                          {71, "3 Scene_Cash", bare},
                          {70, "2 Scene_Shopping", [this](Stage& stage) {
                               const Node root = stage.root("Scene_Shopping");
                               // The controller is added first, because the buttons built below
                               // are stored in it.
                               shop = root.add<Shop>();
                               shop->Next = root.child("Next").at(6, -8).box3D({200, 200}).with<tk2dButton>();
                               shop->Home = root.child("Home").at(-4, 8).box3D({200, 200}).with<tk2dButton>();
                               // Only Next answers a tap here; the Home test calls HomeButton
                               // itself.
                               shop->Next->get<tk2dButton>()->onClick.connect([this] { shop->NextButton(); });
                           }}};
        launch("2 Scene_Shopping");
        tick();
    }

    Ref<Shop> shop;
};

TEST_F(NumberedChain, NextStoresTheScenesKeyAndLoadsTheNextByName) {
    open();
    tap(shop->Next->position());
    EXPECT_FALSE(NumberedScene::isLive(shop->Next)) << "a second tap must not load it twice";
    tick(2);
    EXPECT_EQ(activeScene().name, "3 Scene_Cash");
    EXPECT_EQ(prefs().getInt("2 Scene_Shopping"), 1);
}

TEST_F(NumberedChain, TheEndLoadsTheNextSceneByItselfAfterItsDelay) {
    open();
    shop->AutoNextCall();
    // Looks 0.2 s before the delay ends and, after another 0.4 s, 0.2 s past it.
    run(kShopping.autoDelay - 0.2f);
    EXPECT_EQ(activeScene().name, "2 Scene_Shopping");
    run(0.4f);
    EXPECT_EQ(activeScene().name, "3 Scene_Cash");
}

TEST_F(NumberedChain, TheShopsHomeLeadsToTheHub) {
    open();
    shop->HomeButton();
    tick(2);
    EXPECT_EQ(activeScene().name, "GameSelection");
    // Home leaves the shop's key at 0, where Next would have stored 1.
    EXPECT_EQ(prefs().getInt("2 Scene_Shopping"), 0);
}

}  // namespace
}  // namespace pipkin::Donuts
