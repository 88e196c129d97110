/*
 * Builds the decoration scene that Scene_Decoration then drives. The donut, the grid and the
 * sounds are made separately under one root, and their nodes are handed to the controller through
 * its fields or left to be found by name, so the names here must match those it looks up. The
 * category table feeds the grid: each row gives a button, a list of choices and the method that a
 * choice calls. Much of what is built starts hidden or switched off and waits for the controller
 * to turn it on.
 */
#include "modes/numbered_donut/decoration/decoration_scene.h"

#include "core/dialogs/system_dialogs.h"
#include "core/props/bite_holes.h"
#include "core/props/hands.h"
#include "core/props/sparkles.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/corner_buttons.h"
#include "modes/numbered_donut/decoration/decoration.h"
#include "monetization/funnel.h"
#include "platform/clip.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/log.h"

namespace pipkin {
namespace {

using Donuts::Scene_Decoration;

/// The scene's positions are laid out for a view 12.8 units high; this brings them to the portrait frame.
constexpr float kFrameScale = 1.5f;
constexpr Vec2 kDonutAt{0, 2.1f};
constexpr float kDonutScale = 0.72f, kPlateScale = 0.7f;
constexpr float kGridY = -1.9f, kGridStartScale = 0.3f;
constexpr float kTileStep = 1.6f;
constexpr Vec2 kTile{150, 150};
constexpr float kListTopY = -3.6f, kListRowStep = 1.6f;
constexpr int kListColumns = 3;
/// On the icing, away from the hole.
constexpr Vec2 kEatHandAt{-210, 20};
// Both are radii in pixels. The ratio, about 1.07, enlarges the bite drawing from 140 to 150.
constexpr float kBiteRadius = 150, kDrawnBiteRadius = 140;
constexpr int kVoices = 25;

/// Round the ring from the top left, in the donut's art pixels, so that what is left stays one piece.
constexpr Vec2 kBites[] = {{-126, 228}, {-270, 126}, {-288, -78}, {-186, -234}, {-30, -198},
                           {96, -222},  {240, -150}, {300, 40},   {190, 200},   {40, 250}};

// The button's name is looked up by the controller. The icon is one of the category's own choices,
// given as a decoration path, and choose is called with the number of the pressed choice.
struct Category {
    std::string_view button, list, icon, prompt;
    std::string_view path;
    void (Scene_Decoration::*choose)(int);
};

// The order is binding: a row's index picks its list, its hand and its done flag in the
// controller, which keeps plate, cream, sprinkles and sauce in this order.
const std::array<Category, 4> kCategories{{
    {"PlateButton", "PlateList", "Donut/Plate2", "numbered/say_deco_pick_plate", "Donut/Plate",
     &Scene_Decoration::ScrollerPlateButton},
    {"CreameButton", "CreamList", "Donut/TopLayer1", "numbered/say_deco_pick_cream", "Donut/TopLayer",
     &Scene_Decoration::ScrollerCreameButton},
    {"SparkButton", "SprinklesList", "Donut/SparkLayer1", "numbered/say_deco_pick_sprinkles", "Donut/SparkLayer",
     &Scene_Decoration::ScrollerSparkButton},
    {"KetchupButton", "SauceList", "Donut/KetchupLayer1", "numbered/say_deco_pick_sauce", "Donut/KetchupLayer",
     &Scene_Decoration::ScrollerKetchupButton},
}};

/// Reports the first time the child reaches that part of the scene.
void funnel(Node node, std::string_view word) {
    auto& report = node.add<DepthFunnel>();
    report.parentScene = "Donut";
    report.sceneName = "DonutDecoration";
    report.ObjectName = word;
}

Node worldButton(Node parent, std::string_view name, Art art, Vec2 box) {
    return parent.sprite(name, art).box3D(box).with<Donuts::tk2dButton>();
}

/// A framed tile whose button shows `art`: the frame is the button's parent, as the highlight of a choice needs.
Node tile(Node parent, std::string_view name, Vec2 at, Art frame, Art art) {
    const Node back = parent.sprite(fmt::format("{} tile", name), frame).at(at);
    const Node button = worldButton(back, name, "numbered/decoration/tile_inner", kTile).depth(-0.01f);
    button.sprite("picture", art).fit({116, 116}).depth(-0.01f);
    // Callers need the button and not the frame: bind connects to its click, and PressedSprite
    // climbs from it to the frame.
    return button;
}

void addDonut(Node content, Scene_Decoration& scene) {
    const Node dish = content.child("dish").at(kDonutAt);
    // Built without a drawing, which choose takes to mean that nothing has been picked yet. The
    // cream, sprinkles and sauce layers below start bare for the same reason.
    funnel(dish.sprite("Plate", {}).at(0, -0.9f).scale(kPlateScale).order(-2), "Plate");
    const Node donut = dish.child("donut").scale(kDonutScale);
    // The donut itself is what is eaten, with its decorations on it; its masks are its bites and, last, the scraps,
    // which clear what is left.
    const Node eating = donut.sprite("eating", "donut/decoration/donut").order(-1).masked(Masking::Outside);
    // Off until the four choices are made; the controller then turns on this box and the EatMask
    // together.
    eating.box2D({620, 560}).off<Collider>();
    for (std::string_view layer : {"TopLayer1", "SparkLayer1", "KetchupLayer1"}) {
        // Each layer is masked like the donut beneath it, so one bite cuts through the icing and
        // the decorations alike.
        funnel(eating.sprite(layer, {}).masked(Masking::Outside), layer);
    }
    auto& mask = eating.add<Donuts::EatMask>();
    mask.setEnabled(false);
    funnel(eating, "Eating");
    // OnTouchEat takes the masks in the order of the children, so the order of kBites is the order
    // of eating, and the scraps have to be added after them.
    for (int i = 0; i < std::ssize(kBites); ++i) {
        eating.spriteMask(fmt::format("bite {}", i), "common/bite")
            .at(kBites[i] * donut->pixel)
            .scale(kBiteRadius / kDrawnBiteRadius)
            .inactive();
    }
    // Six times the drawn radius of 140 is 840 pixels, which covers the whole donut whatever the
    // bites have left.
    eating.spriteMask("scraps", "common/bite").scale(6).inactive();
    mask.particle = donut.particles("crumbs", crumbShower({rgb(0xE69F42), rgb(0xFF8FB5), rgb(0xFFFFFF)}))
                        .order(5)
                        .masked(Masking::None)
                        .audio("numbered/deco_munch");
    scene.eating = eating;
    // Over the corner buttons too: while the donut is eaten, nothing else takes a touch.
    mask.Wall = content.child("Wall").box3D(kScreenCover).depth(-1).order(Donuts::kCornerButtonOrder + 1).inactive();
    scene.eatingHand = tapHand(donut, "numbered/say_deco_tap_to_eat").at(kEatHandAt * donut->pixel).inactive();
}

void addGrid(Node content, Scene_Decoration& scene) {
    const Node canvas = content.child("Canvas").inactive();
    scene.Canvas = canvas;
    scene.sp1 = "numbered/decoration/tile";
    scene.sp2 = Art("numbered/decoration/tile", {{0xFFF6D8, 0xFFE066}, {0xF2B84B, 0xF29A1F}});
    // BarTrue grows it from this scale to 1.
    const Node grid = canvas.child("BigGrid").at(0, kGridY).scale(kGridStartScale);
    for (int i = 0; i < std::ssize(kCategories); ++i) {
        const Category& category = kCategories.at(std::size_t(i));
        // Centres four tiles on the middle: x is -2.4, -0.8, 0.8 and 2.4.
        const float x = (float(i) - 1.5f) * kTileStep;
        const Node button = tile(grid, category.button, {x, 0}, scene.sp1, Donuts::decorationArt(category.icon));
        // Dead until the grid has finished growing.
        Donuts::NumberedScene::setLive(button, false);
        // The index is captured by value, since the loop variable is gone by the time of a press,
        // and raised by one because BigBarButton counts from 1.
        scene.bind(button, [&scene, i] { scene.BigBarButton(i + 1); });

        const Node list = canvas.child(category.list).at(0, kListTopY).inactive();
        scene.ScrollerArray.at(std::size_t(i)) = list;
        for (int n = 1; n <= Donuts::kChoices; ++n) {
            // Three to a row, filled from the left. Choice 5 gets column 1 and row 1, which puts
            // it at {0, -1.6}: the middle of the second row.
            const int column = (n - 1) % kListColumns, row = (n - 1) / kListColumns;
            const Vec2 at{float(column - 1) * kTileStep, -float(row) * kListRowStep};
            const Node choice = tile(list, fmt::format("{}{}", category.list, n), at, scene.sp1,
                                     Donuts::decorationArt(fmt::format("{}{}", category.path, n)));
            // The method pointer and the number are copied into the handler, so one loop serves
            // the four categories although each has its own method.
            scene.bind(choice, [&scene, method = category.choose, n] { (scene.*method)(n); });
            if (n == 1) {
                scene.chooseHands.at(std::size_t(i)) = tapHand(choice, Sound(category.prompt)).inactive();
            }
        }
    }
    // A glow that breathes round the first category while the grid waits for its first press.
    scene.HandIndication2 = grid.sprite("HandIndication2", "common/touch_ring")
                                .at(-1.5f * kTileStep, 0)
                                .depth(0.02f)
                                .animate(Clip{0.9f}.scale({{0, 1.2f}, {0.45f, 1.45f}, {0.9f, 1.2f}}).loop())
                                .inactive();
    // A child of the content and not of the canvas; pointHand moves it by world position from
    // category to category.
    scene.HandIndication1 = tapHand(content, "numbered/say_deco_pick_decoration").inactive();
}

void addSounds(Node root) {
    root.sound("common/pop")->name = "ClickSound1";
    root.sound("numbered/deco_success")->name = "SuccessSound";
    for (int i = 1; i <= kVoices; ++i) {
        // Twenty-five names share five recordings in turn. VoiceSound24, which NextButton plays,
        // gets praise 4, as 23 % 5 + 1 is 4.
        root.sound(fmt::format("numbered/say_deco_praise_{}", (i - 1) % 5 + 1))->name = fmt::format("VoiceSound{}", i);
    }
    root.particles("EndP1", confettiRain()).at(0, 7);
}

}  // namespace

void buildNumberedDecorationScene(Stage& stage) {
    stage.backdrop("numbered/decoration/backdrop");
    stage.marginColour(rgb(0xFFE3F0));
    addSystemDialogs(stage);
    const Node root = stage.root("Scene_Decoration");
    auto& scene = root.add<Scene_Decoration>();
    const Node content = root.child("content").scale(kFrameScale);

    // No hub drawing is passed, so the scene gets Home and Next but no Home1.
    addCornerButtons(scene, content);
    content.child("Blocking").at(0, 50);

    addDonut(content, scene);
    addGrid(content, scene);
    addSounds(root);
}

}  // namespace pipkin
