#include "modes/cake/steps/small_drags.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/sound/sound_manager.h"

namespace pipkin {
namespace {

/// A bare scene with a canvas piece that springs back to its place, a tool that tips, and a rubbing tool beside two
/// patches of coating and a plain box.
class SmallDrags : public CakeTest {
protected:
    SmallDrags() {
        useScene({350, "Drags",
                  [](Stage& stage) {
                      ensureCakeMode(1);
                      const Node ui = stage.canvas("Canvas");
                      const Node home = ui.child("home").at(-200, 300);
                      const Node piece = ui.child("piece").at(-200, 300).box2D({200, 200});
                      auto& drag = piece.add<GuiDrag>();
                      drag.Destination = home;
                      drag.Indicator = ui.child("hint");
                      drag.LeftAngle = 20;
                      drag.rightAngle = -20;
                      ui.child("tool").at(300, -300).box2D({200, 200}).add<Rotate>();

                      const Node world = stage.root("world");
                      world.child("spoon").at(0, -6).box2D({100, 100}).add<PlaySoundOnTrigger>();
                      for (const float x : {-1.0f, 1.0f}) {
                          world.child("patch").at(x * 0.6f, 0).box2D({100, 100}).tag("coating");
                      }
                      world.child("plate").at(0, 3).box2D({100, 100});
                  },
                  Orientation::Portrait});
        launch("Drags");
    }

    GuiDrag& piece() { return *object("piece").get<GuiDrag>(); }
    bool rubbing() {
        const auto& sounds = *SoundManager::Instance;
        return sounds.PlayWithClipAudioSource->isPlaying() && controller().startVibrating;
    }
    void spoonTo(Vec2 at) {
        object("spoon").setPosition(at);
        tick(2);
    }
};

TEST_F(SmallDrags, ThePieceFollowsTheFingerAndSpringsBackToItsPlace) {
    Object& item = object("piece");
    const Vec2 home = item.position();
    press(home);
    EXPECT_FALSE(object("hint").isActive());
    moveTo(home + Vec2{1.5f, -2});
    EXPECT_NEAR(distance(item.position(), home + Vec2{1.5f, -2}), 0, 0.01f) << "as far as the finger went";
    EXPECT_EQ(item.angle(), 0) << "it leans only when asked to";
    release();
    EXPECT_EQ(item.position(), home);
    EXPECT_TRUE(object("hint").isActive());

    // Where it may not be dragged, it stays put.
    piece().isGragalb = false;
    press(home);
    moveTo(home + Vec2{1, 0});
    release();
    EXPECT_EQ(item.position(), home);
}

TEST_F(SmallDrags, ALeaningPieceTurnsTowardsTheSideItIsDraggedTo) {
    piece().isRotateToScreen = true;
    Object& item = object("piece");
    const Vec2 home = item.position();
    press(home);
    // From its place, 200 pixels left of the middle, it turns a little each frame towards its left lean.
    moveTo(home + Vec2{0, -1});
    const float first = item.angle();
    run(0.5f);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(item.angle(), 20, 2);
    // In the middle it keeps its angle; far right it turns the other way.
    moveTo({0, home.y});
    const float middle = item.angle();
    run(0.3f);
    EXPECT_EQ(item.angle(), middle);
    moveTo({3, home.y});
    run(1);
    EXPECT_NEAR(item.angle(), -20, 1);
    release();
}

TEST_F(SmallDrags, TheToolTipsWithTheFingerAndSwingsBackUpright) {
    Object& tool = object("tool");
    EXPECT_EQ(tool.angle(), Rotate::kRestAngle);
    press(tool.position());
    moveTo({1.5f, 0});
    EXPECT_FLOAT_EQ(tool.angle(), 95);
    moveTo({-1, 0});
    EXPECT_FLOAT_EQ(tool.angle(), 45);
    release();
    run(0.15f);
    EXPECT_FLOAT_EQ(tool.angle(), Rotate::kRestAngle);
    moveTo({2, 0});
    EXPECT_FLOAT_EQ(tool.angle(), Rotate::kRestAngle) << "and follows no more";
}

TEST_F(SmallDrags, TheSpoonRubsOnlyWhileItTouchesTheCoating) {
    spoonTo({0, 3});
    EXPECT_FALSE(rubbing()) << "a box that is not coating";
    spoonTo({-0.6f, 0});
    EXPECT_TRUE(rubbing());
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/coating_rub"), 1);
    // Sliding over to the second patch, it still touches coating as it leaves the first.
    spoonTo({0, 0});
    spoonTo({0.6f, 0});
    EXPECT_TRUE(rubbing());
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/coating_rub"), 1) << "one loop, not started again";
    spoonTo({0, -6});
    EXPECT_FALSE(SoundManager::Instance->PlayWithClipAudioSource->isPlaying());
    EXPECT_FALSE(controller().startVibrating);
}

TEST_F(SmallDrags, ACoatingSwitchedOffUnderTheSpoonDoesNotKeepItRubbing) {
    // Both patches at once; the first is switched off, so its touch never ends, before the spoon leaves the other.
    spoonTo({0, 0});
    ASSERT_TRUE(rubbing());
    object("patch").get<Collider>()->setEnabled(false);
    tick();
    spoonTo({0, -6});
    EXPECT_FALSE(rubbing());
}

}  // namespace
}  // namespace pipkin
