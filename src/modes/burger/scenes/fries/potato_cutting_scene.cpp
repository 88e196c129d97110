/*
 * Sets up the peeling and trimming of a potato: it is dragged from a basket to a board, a knife is
 * dragged to it, and a prepared clip then does the cutting. peel and trim add their sprites and
 * tracks to that clip and append to one shared blade path, so they must be called in order of
 * time. The moving blade is a child of the potato, so its path is in the potato's own lengths. The
 * knife grid has to be built first, because addKnife reads the picker that it stores in the scene.
 */
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/fries/potato_cutting.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/scenes/kitchen.h"

namespace pipkin {
namespace {

using namespace Grelvane;

constexpr Vec2 kBasketAt{-7.1f, -2.7f};
constexpr Vec2 kBoardAt{0, -2.75f};
constexpr Vec2 kPotatoOnBoard{0, -2.45f};
constexpr Vec2 kKnifeAt{7.1f, -2.75f};
constexpr float kPotatoScale = 1.25f;

// The knife's work, in the potato's own lengths.
constexpr float kPotatoHalfWidth = 2.1f;
// This is 0.38 short of the half width, so that much comes off at each end.
constexpr float kTrimX = 1.72f;
// The strokes start at 0.3, 1.3 and 2.3 s, and each leaves 0.35 s for the blade to return to the
// left. Peeling is over at 3.3 s and trimming at 4.9 s.
constexpr float kStripPeriod = 1, kStripSeconds = 0.65f;
constexpr float kPeeled = 0.3f + 3 * kStripPeriod;
constexpr float kChopPeriod = 0.8f;
constexpr float kTrimmed = kPeeled + 2 * kChopPeriod;

// The basket's front is drawn over the potato, which therefore seems to sit inside the basket.
enum Order { kBasket = 1, kPotato = 5, kBasketFront, kKnife = 10 };

/// A band of skin, and where its peel comes to lie.
struct Strip {
    const char* art;
    float y;
    Vec2 peelAt;
    float peelAngle;
};

constexpr Strip kStrips[] = {{"burger/fries/skin_top", 0.85f, {2.75f, 0.8f}, 20},
                             {"burger/fries/skin_middle", 0, {2.7f, 0.3f}, -195},
                             {"burger/fries/skin_bottom", -0.85f, {2.75f, -0.2f}, -350}};

/// Lays the skin over the potato, and adds to the clip and to the blade's path the strokes that take it off.
void peel(Clip& clip, Node potato, Node skin, std::vector<Key<Vec2>>& path) {
    float start = 0.3f;
    for (const Strip& strip : kStrips) {
        const float end = start + kStripSeconds;
        const Vec2 from{-kPotatoHalfWidth, strip.y}, to{kPotatoHalfWidth, strip.y};
        const Vec2 curl{0.7f, 0.1f};
        // Only the two ends of the stroke are added. The way back is the stretch between this end
        // and the first key of the next stroke.
        path.insert(path.end(), {{start, from}, {end, to}});
        // The strip's fill is anchored on the right, so the skin vanishes from the left as the
        // blade passes. The peel grows 0.7 ahead of the blade, then drops to its resting place
        // within 0.3 s while it finishes a turn of 300 degrees. The last one lies still at 3.25 s,
        // just before trimming begins.
        clip.sound(start, "burger/peeling")
            .on(skin.sprite("strip", strip.art).filled(Fill::FromRight, 1))
            .fill({{start, 1}, {end, 0}})
            .on(potato.sprite("peel", "burger/fries/peel").order(kPotato + 1).scale(0))
            .move({{start, from + curl}, {end, to + curl}, {end + 0.3f, strip.peelAt}})
            .scale({{start, 0}, {end, 0.75f}})
            .rotate({{start, strip.peelAngle + 300}, {end + 0.3f, strip.peelAngle}});
        start += kStripPeriod;
    }
}

/// Chops off the right end, then the left.
void trim(Clip& clip, Node potato, std::vector<Key<Vec2>>& path) {
    // The blade is raised at 3.5 s and down at 3.7 s for the right end, then at 4.3 and 4.5 s for
    // the left.
    float raised = kPeeled + 0.2f;
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * kTrimX, down = raised + 0.2f;
        path.insert(path.end(), {{raised, {x, 2.3f}}, {down, {x, -0.1f}, Ease::InQuad}, {down + 0.2f, {x, -0.1f}}});
        // The loose end appears at the moment the blade comes down, hops up and falls outwards.
        // For the left end the negative side mirrors the picture and reverses both its path and
        // its turn.
        clip.sound(down - 0.08f, "common/chop")
            .on(potato.sprite("end", "burger/fries/potato_end").scale(side * 0.85f, 0.85f).inactive())
            .active({{down, true}})
            .moveX({{down, x}, {down + 0.5f, side * 2.6f, Ease::OutQuad}})
            .moveY({{down, 0}, {down + 0.2f, 0.4f, Ease::OutQuad}, {down + 0.5f, -1.2f, Ease::InQuad}})
            .rotate({{down, 0}, {down + 0.5f, -side * 80}});
        raised += kChopPeriod;
    }
    // The picture changes at 3.7 and 4.5 s, exactly when the blade lands, so each loose end
    // replaces a part that vanishes. The 0.4 repeats the two steps of 0.2 in trim and must change
    // with them. The peeled picture is there from time 0, covered by the skin until the strokes
    // remove it.
    clip.on(potato).art({{0, "burger/fries/peeled"},
                         {kPeeled + 0.4f, "burger/fries/half_trimmed"},
                         {kPeeled + 0.4f + kChopPeriod, "burger/fries/trimmed"}});
}

Clip cuttingClip(Node potato, Node blade, EventFun& events, const Action& cheer) {
    // The skin and the blade stay inactive until the clip's time 0, so neither shows while the
    // potato is being dragged.
    const Node skin = potato.child("skin").inactive();
    const Node party = confetti(potato);
    std::vector<Key<Vec2>> path{{0, {0, 1.4f}}};

    Clip clip{kTrimmed + 2};
    peel(clip, potato, skin, path);
    trim(clip, potato, path);
    // Takes the blade back to where the knife lay, converted to the potato's own lengths: (7.1,
    // -0.3) / 1.25 gives (5.68, -0.24), and the offset makes it (5.23, -0.69). This is right only
    // while the potato stands at kPotatoOnBoard with kPotatoScale.
    path.push_back({kTrimmed + 0.6f, (kKnifeAt - kPotatoOnBoard) / kPotatoScale + Vec2{-0.45f, -0.45f}});
    // The 35 degrees at the start equal the tilt of the dragged knife's picture in addKnife, so
    // the hand-over does not show as a sudden turn.
    return clip.on(skin)
        .active({{0, true}})
        .on(blade)
        .active({{0, true}})
        .move(path)
        .rotate(
            {{0, 35}, {0.3f, 78}, {kPeeled - 0.2f, 78}, {kPeeled + 0.2f, 90}, {kTrimmed, 90}, {kTrimmed + 0.6f, 35}})
        .event(kTrimmed + 0.3f, [party] { burst(party); })
        .event(kTrimmed + 0.3f, cheer)
        .sound(kTrimmed + 0.6f, "common/say_cheer_3")
        .event(clip.seconds(), events, &EventFun::switctTheScene)
        .event(clip.seconds(), events, &EventFun::animator_falsefun);
}

Node addPotato(Scene1& scene, Node table, Node board) {
    groundShadow(table, 440).at(kBasketAt + Vec2{0, -1.3f});
    const Node basket = table.sprite("basket", "burger/fries/basket_back").at(kBasketAt).order(kBasket);
    ticklish(basket, {440, 280}).sprite("front", "burger/fries/basket_front").order(kBasketFront);

    const Node potato = table.sprite("potato", "burger/fries/potato").at(kBasketAt + Vec2{0, 0.85f});
    // The potato is smaller in the basket, at 0.8, and grows to 1.25 on the board, the scale that
    // the blade's path counts on.
    const Step step = dragStep(potato.scale(0.8f).order(kPotato), board).settlesAt(kPotatoOnBoard, kPotatoScale);
    step.drop.listofpart = {sparkles(board)};
    step.drop.obj_true = {table.child("knife selection").with<enableKnifeSelectionForPotato>().inactive()};
    step.plays(landing(0.4f, "common/drop"));
    scene.potatoCollider = potato;
    return potato;
}

/// The knife that the child drags hands over to one that the animation moves.
Node addKnife(Scene1& scene, Node table, Node board, Node potato, const Action& cheer) {
    KnifePicker& picker = *scene.knives;
    table.sprite("cloth", "burger/fries/cloth").at(kKnifeAt).scale(1, 0.86f);
    const Node shadow = groundShadow(table, 340).at(kKnifeAt + Vec2{0.1f, -0.6f}).angle(35).inactive();
    // This node has no picture of its own. It carries the touch box and the drag, and a child
    // carries the picture, so tilting or hiding the picture leaves the touch area as it is.
    const Node knife = table.sprite("knife", {}).at(kKnifeAt).order(kKnife).box3D({380, 340});
    const Node held = knife.sprite("picture", picker.sprites[0]).scale(1.1f).angle(35).hidden();
    const Node blade = potato.child("blade").order(kKnife).inactive();
    const Node working = blade.sprite("picture", picker.sprites[0]).pivotAt(140, 95).scale(0.9f);
    // The dragged knife and the working one both start with the picker's first sprite, and both
    // are registered with it.
    picker.knifeImages = {held, working};
    picker.knifeShadows = {shadow};

    auto& drag = draggable(knife);
    drag.destinationPoint = board;
    drag.disable_BC_OnMouseUp = {board};
    drag.gridObject = picker.knifesGrid;

    const Node cutting = table.child("cutting");
    auto& drop = dropRule(knife, board);
    // The clip waits on its own node with its Animator off, listed for a successful drop. The same
    // drop lists the dragged knife and its shadow to go, and the clip shows the blade at its time
    // 0.
    drop.listofanimator_true = {
        cutting.animate(cuttingClip(potato, blade, cutting.add<EventFun>(), cheer)).off<Animator>()};
    drop.listofbtn_false = {picker.knifeSelectBtn};
    drop.obj_false = {knife, shadow};
    scene.knifesCollider = knife;
    return knife;
}

void addKnifeGrid(Scene1& scene, Node canvas) {
    const KnifeGrid grid = knifeGrid(canvas, "potato");
    grid.picker.gridY = 168;
    grid.picker.buttonY = -175;
    grid.blue.onClick(scene, &Scene1::defaultKnifeOption);
    grid.orange.onClick(scene, &Scene1::knifeOptionFun_1, grid.orange);
    grid.red.onClick(scene, &Scene1::knifeOptionFun_2, grid.red);
    grid.selectButton.onClick(scene, &Scene1::showTheKnifesGrid);
    scene.knives = grid.picker;
}

}  // namespace

void buildPotatoCuttingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xCFEEFF));
    auto& scene = stage.root("Scene1").add<Scene1>();
    scene.wire(frame);
    scene.nxtbtn = frame.next;
    addKnifeGrid(scene, frame.ui);

    const Node kitchen = stage.canvas("kitchen").child("BG_Object");
    scene.BG_Object = kitchen;

    const Node table = kitchen.unitSpace("table");
    const Action cheer = addBurgerKitchen(table, "burger/places/garden", -4.9f);
    ticklish(table.sprite("board", "burger/fries/board").at(kBoardAt).scale(0.94f), {940, 440});
    // The drop spot is at the potato's resting place, not at the middle of the board, and serves
    // as target for both the potato and the knife.
    const Node board = dropSpot(table, "board spot").at(kPotatoOnBoard);
    const Node potato = addPotato(scene, table, board);
    const Node knife = addKnife(scene, table, board, potato, cheer);

    scene.hints = addHintLoop(table, {potato, knife}, board.child("target"), "burger/say_potato_on_board");
    scene.resetTargetPosition();
    scene.dragKnifeToCutPotato = table.sound("burger/say_knife_to_potato");
}

}  // namespace pipkin
