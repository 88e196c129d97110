#include "modes/numbered_donut/shape/shape_scene.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/scenes/donut/shape_table.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/chain.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// The table stood upright: the board and its dough above, the cutter waiting below on the left, the tray beside
/// it. The pin waits over the board, and both tools wait out of sight above the tallest view. The pin's stroke
/// ends on the dough, as the board is nearly as wide as the view.
constexpr ShapeTableLayout kUpright{.origin = {0, 2.9f},
                                    .doughAt = {0, 0.3f},
                                    .trayAt = {1.5f, -8.2f},
                                    .toolsWaitY = 10.6f,
                                    .pinRest = {0, 4.4f},
                                    .cutterRest = {-3.4f, -5.8f},
                                    .strokeDepth = 1.5f};
/// Home, a world button in the frame's top left corner.
constexpr Vec2 kHomeAt{-4.25f, 8.45f};
constexpr Vec2 kHomeSize{170, 170};

void wireButtons(Scene_Shape& scene, const SceneFrame& frame) {
    const Vec2 corner = frame.next->anchoredPosition();
    const Node hook = Node(*frame.next->parent()).child("next hook").anchor(Anchor::TopRight);
    frame.next->setParent(hook.at(corner - Vec2{0, Scene_Shape::kNextY}));
    frame.next.audio("common/whoosh").onClick(scene, &Scene_Shape::nextBtnFun);
    scene.useFrame(frame);
    // The way back is the numbered road's, so the frame's own Back is not used.
    frame.back.inactive();

    const Node home = frame.world.sprite("Home", "common/back").at(kHomeAt).box3D(kHomeSize).with<tk2dButton>();
    home.get<tk2dButton>().onClick.connect([&scene] { scene.HomeButton(); });
    scene.Home = home;
    addOpeningVeil(frame.ui);
}

}  // namespace

void buildNumberedShapeScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "numbered/shape/kitchen");
    stage.marginColour(rgb(0xFFF1F6));
    auto& scene = stage.root("Scene_Shape").add<Scene_Shape>();
    scene.doneKey = kShape.scene;
    scene.leadsTo = kShape.next;
    wireButtons(scene, frame);
    buildShapeTable(scene, stage, frame.world, kUpright);
}

}  // namespace pipkin
