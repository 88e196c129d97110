#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/patty/patty_making.h"
#include "modes/burger/scenes/kitchen.h"

namespace pipkin {
namespace {

using namespace Grelvane;

constexpr Vec2 kPlateAt{-6.5f, -2.7f}, kBoardAt{-0.2f, -2.5f}, kTrayAt{6.3f, -2.5f};
constexpr Vec2 kBallsOnPlate[]{{0.98f, 0.42f}, {-0.98f, 0.42f}, {0, 1}};
constexpr Vec2 kPattiesOnTray[]{{-0.75f, 0.95f}, {0.8f, 0.15f}, {-0.6f, -0.7f}};
constexpr int kPortions = std::size(kBallsOnPlate);
/// On the tray the patties overlap like roof tiles, which lets them keep nearly their size.
constexpr float kTrayScale = 0.95f;
/// Things are a little larger on the board, where they are worked on.
constexpr float kBoardScale = 1.12f;
/// From a ball's middle to where it rests.
constexpr Vec2 kBallFoot{0, -0.85f};
constexpr Vec2 kPortionAt = kBoardAt + Vec2{0, 0.55f};

struct Counter {
    Node world;
    Node boardSpot, traySpot;
    Node twinkle;
    Action cheer;
    burgerTikkiMakingScene& scene;
};

/// Hovers over the ball, and comes down a little further at each tap. After the last one it flies off.
void addPress(Node parent, dragS20& taps) {
    constexpr float kHover = 2.9f;
    const Node press = parent.sprite("press", "burger/patty/press").pivotAt(190, 250).order(30);
    press.animate(Clip{0.4f}.moveY({{0, 7}, {0.4f, kHover, Ease::OutBack}}).fade({{0, 0}, {0.15f, 1}}));
    for (int tap = 0; tap < dragS20::kTaps; ++tap) {
        const bool last = tap + 1 == dragS20::kTaps;
        const float low = 1.15f - 0.2f * float(tap);
        Clip thump{0.7f};
        thump.moveY({{0, kHover - 0.8f}, {0.08f, low + 0.2f, Ease::InQuad}, {0.25f, low}, {0.7f, last ? 6 : kHover}});
        press.animate(std::to_string(tap), thump.fade({{0.5f, 1}, {0.7f, last ? 0.0f : 1.0f}}));
    }
    taps.ActionDownEvent.connect([press] { press.get<Animator>().play(std::to_string(*dragS20::count)); });
}

/// The ball as it lies on the board, waiting to be tapped into `patty`. Inactive.
Node addPortion(const Counter& counter, const std::string& number, Node patty) {
    const Node portion = counter.world.child("portion").at(kPortionAt + kBallFoot * kBoardScale).scale(kBoardScale);
    const Node squashed = portion.inactive().order(10).child("squashed");
    const Node shadow = groundShadow(squashed, 190).at(0, 0.08f);
    const Art art = Art{"burger/food/ball"}.sharpAt(2);
    // Its box reaches up over the press, which a child may well tap instead.
    const Node ball = squashed.sprite("portion" + number, art).at(-kBallFoot).box3D({260, 560}, {0, 160});
    const Node crumbs = portion.particles("crumbs", {.art = {"burger/food/curl"},
                                                     .burst = 7,
                                                     .area = {200, 10},
                                                     .life = {0.45f},
                                                     .speed = {350, 560},
                                                     .direction = {20, 160},
                                                     .gravity = 1700,
                                                     .scale = {0.3f, 0.5f},
                                                     .spin = {-400, 400}});

    auto& taps = ball.add<dragS20>();
    taps.listofthings = {ball, patty, shadow};
    taps.listofsptrue = {art};
    taps.listofaudio = {portion.sound("burger/patty_squash")};
    taps.listofparticle = {crumbs.at(0, 0.7f)};
    addPress(portion, taps);
    return portion;
}

Step addPatty(const Counter& counter, int index) {
    const Node patty = counter.world.sprite("patty" + std::to_string(index + 1), "burger/food/patty_raw");
    patty.at(kPortionAt + Vec2{0, -0.3f}).scale(kBoardScale).order(11).alpha(0).inactive();
    const Vec2 place = kTrayAt + kPattiesOnTray[index];
    const Step step = dragStep(patty, counter.traySpot).ready().settlesAt(place, kTrayScale);
    step.drop.IS_SHOW_NEXT_INDI_SUDDEN = true;
    return step.plays(landing(0.4f, "common/plop")
                          .event(0, [twinkle = counter.twinkle, place] { burstAt(twinkle, place); })
                          .event(0, counter.cheer)
                          .event(0, changePrompt(counter.scene.hints->voice, "burger/say_ball_on_board")));
}

/// On the board it hands over to its portion.
Step addBall(const Counter& counter, int index, Node patty) {
    const std::string number = std::to_string(index + 1);
    const Node ball = counter.world.sprite("ball" + number, "burger/food/ball").at(kPlateAt + kBallsOnPlate[index]);
    const Step step =
        dragStep(ticklish(ball.order(8 - index), {180, 180}), counter.boardSpot).settlesAt(kPortionAt, kBoardScale);
    step.events.listofobj_true = {addPortion(counter, number, patty), counter.scene.tapOnItIndicator};
    step.events.listofobj_false = {ball};
    return step.plays(landing(0.3f, "common/plop")
                          .event(0, changePrompt(counter.scene.hints->voice, "burger/say_patty_on_tray"))
                          .event(0.3f, step.events, &EventFun::objtrue_fun)
                          .event(0.3f, step.events, &EventFun::obj_false));
}

/// The hint's target, under a parent that puts its two fixed positions on the board and on the tray.
Node hintTarget(Node world) {
    return world.child("hint space").at(kPortionAt + Vec2{0, -0.3f}).scale(1.32f).child("target");
}

}  // namespace

void buildBurgerPattyMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xF1F0FA));
    const Node world = frame.world;
    auto& scene = stage.root("Patty making").add<burgerTikkiMakingScene>();
    scene.wire(frame);

    const Action cheer = addBurgerKitchen(world, "burger/places/grill_counter", -5);
    groundShadow(world, 520).at(kPlateAt + Vec2{0, -0.9f});
    groundShadow(world, 680).at(kBoardAt + Vec2{0, -1.45f});
    groundShadow(world, 620).at(kTrayAt + Vec2{0, -1.8f});
    world.sprite("plate", "burger/food/plate").at(kPlateAt).scale(0.95f);
    world.sprite("board", "burger/patty/board").at(kBoardAt);
    world.sprite("tray", "burger/patty/tray").at(kTrayAt);

    scene.hints = addHintLoop(world, {}, hintTarget(world), "burger/say_ball_on_board");
    scene.resetTargetPosition();
    scene.tapOnItIndicator = tapHand(world, "burger/say_flatten_ball").at(kPortionAt + Vec2{0, -0.3f}).inactive();
    const Counter counter{world,
                          dropSpot(world, "board spot").at(kPortionAt + Vec2{0, 0.8f}),
                          dropSpot(world, "tray spot").at(kTrayAt + Vec2{0, 0.8f}),
                          sparkles(world),
                          cheer,
                          scene};

    // The tap count is shared, so each ball waits until the patty before it is on the tray.
    TriggerScript* previous = nullptr;
    for (int i = 0; i < kPortions; ++i) {
        const Step patty = addPatty(counter, i);
        const Step ball = addBall(counter, i, patty.item);
        if (previous) {
            previous->listofbc_true = {ball.item};
            previous->listofScale_Resume = {ball.item};
        } else {
            wakePulses({ball.ready().item});
        }
        scene.hints->indicatorItems.insert(scene.hints->indicatorItems.end(), {ball.item, patty.item});
        previous = &patty.drop;
    }
    previous->obj_true = {nextButtonRaiser(frame)};
}

}  // namespace pipkin
