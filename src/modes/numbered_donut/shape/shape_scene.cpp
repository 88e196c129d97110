#include "modes/numbered_donut/shape/shape_scene.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/scenes/donut/shape_table.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/chain.h"
#include "modes/numbered_donut/counter_shadow.h"
#include "platform/input.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// The table stood upright: the board and its dough above, the cutter waiting below on the left, the tray beside
/// it. The pin waits over the board, and both tools wait out of sight above the tallest view. The pin's stroke
/// ends on the dough, as the board is nearly as wide as the view.
constexpr ShapeTableLayout kUpright{.origin = {0, 2.9f},
                                    .doughAt = {0, 0.3f},
                                    .trayAt = {1.5f, -8.2f},
                                    .toolsWaitY = 13.5f,
                                    .pinRest = {0, 4.4f},
                                    .cutterRest = {-3.4f, -5.8f},
                                    .strokeDepth = 1.5f,
                                    .sounds = "numbered/shape_",
                                    .lines = "numbered/say_shape_"};
/// The table's pieces a little smaller than the live mode's, so that the kitchen's wall shows above the board and
/// the tray keeps clear of the bottom edge.
constexpr float kTableScale = 0.9f;
constexpr Vec2 kTableAt{0, -0.25f};
/// Over the board, under the dough's rings and the tools.
constexpr int kToolShadowOrder = 2;
/// Above the top of a 9:21 view.
constexpr Vec2 kPinAway{0, 14};
/// Home, a world button, as far into the view's top left corner as the canvas's Next is into its top right.
constexpr float kCornerInset = 115;
constexpr Vec2 kHomeSize{170, 170};

/// Keeps a world object at a corner of the view, whatever the screen's shape.
class InTopLeftCorner : public Behaviour {
    void onStarted() override { place(); }
    void onLateUpdate() override { place(); }
    void place() { object().setPosition(screenToWorld({kCornerInset, viewSize().y - kCornerInset})); }
};

void wireButtons(Scene_Shape& scene, const SceneFrame& frame) {
    const Vec2 corner = frame.next->anchoredPosition();
    const Node hook = Node(*frame.next->parent()).child("next hook").anchor(Anchor::TopRight);
    frame.next->setParent(hook.at(corner - Vec2{0, Scene_Shape::kNextY}));
    frame.next.audio("common/whoosh").onClick(scene, &Scene_Shape::nextBtnFun);
    scene.useFrame(frame);
    // The way back is the numbered road's, so the frame's own Back is not used.
    frame.back.inactive();

    const Node home = frame.world.sprite("Home", "common/back").box3D(kHomeSize).with<tk2dButton>();
    home.add<InTopLeftCorner>();
    home.get<tk2dButton>().onClick.connect([&scene] { scene.HomeButton(); });
    scene.Home = home;
    addOpeningVeil(frame.ui);
}

/// The pin and the cutter lie on the table while they wait for the child, and lift off their shadows.
void addToolShadows(const Scene_Shape& scene) {
    const Node table(*scene.Belna->parent());
    constexpr float kPinLift = 0.55f, kCutterLift = 1.05f;
    counterShadow(table, scene.Belna, 720, kUpright.pinRest - Vec2{0, kPinLift}, kPinLift).order(kToolShadowOrder);
    Ref<Object> cutter;
    for (int i = 0; i < table->childCount(); ++i) {
        if (table->child(i).name == "Shape_Cutter") cutter = table->child(i);
    }
    counterShadow(table, cutter, 230, kUpright.cutterRest - Vec2{0, kCutterLift}, kCutterLift).order(kToolShadowOrder);
}

}  // namespace

void buildNumberedShapeScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "numbered/shape/kitchen");
    stage.marginColour(rgb(0xFFF1F6));
    auto& scene = stage.root("Scene_Shape").add<Scene_Shape>();
    scene.doneKey = kShape.scene;
    scene.leadsTo = kShape.next;
    scene.pinAway = kPinAway;
    wireButtons(scene, frame);
    buildShapeTable(scene, stage, frame.world.child("upright table").at(kTableAt).scale(kTableScale), kUpright);
    addToolShadows(scene);
}

}  // namespace pipkin
