#include "modes/numbered_donut/frying/frying.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/frying/frying_scene.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

/// The frying scene between the scenes that it leads to.
class Frying : public GameTest {
protected:
    void SetUp() override {
        options.adFacade = false;
        const auto bare = [](Stage&) {};
        options.scenes = {{1, "GameSelection", bare},
                          {73, "5 Scene_Shape", bare},
                          {74, "6 Scene_Frying", buildNumberedFryingScene},
                          {75, "7 Scene_Decoration", bare}};
        launch("6 Scene_Frying");
        run(Scene_Frying::kPlateInDelay + 1.2f);
    }

    Scene_Frying& scene() { return *object("Scene_Frying").get<Scene_Frying>(); }
    Object& raw(int n) { return object("FirstCake" + std::to_string(n)); }
    Object& fried(int n) { return object("SecondCake" + std::to_string(n)); }

    void intoOil(int n) {
        drag(raw(n), object("Bowl"));
        run(0.4f);
    }
    void onto(int n) {
        drag(fried(n), object("Plate2"));
        run(0.3f);
    }
};

TEST_F(Frying, ThreeDonutsInTheOilStartTheBatch) {
    intoOil(1);
    EXPECT_EQ(scene().Counter, 0);
    EXPECT_FALSE(scene().isFrying());
    EXPECT_FALSE(scene().rawHands[0]->isActive());
    EXPECT_TRUE(scene().rawHands[1]->isActive());
    EXPECT_LT(distance(raw(1).position(), scene().BowlPositions[0]->position()), 0.01f);
}

}  // namespace
}  // namespace pipkin::Donuts
