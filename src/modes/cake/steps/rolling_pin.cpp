#include "modes/cake/steps/rolling_pin.h"

#include <vector>

#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

constexpr Color kFlour = rgb(0xFFFDF8);
/// The board's top lies this far above the middle of its drawing, which has the board's thickness below it.
constexpr float kBoardTop = 31;
/// The board lies under its flour, and both under the dough.
constexpr int kBoardOrder = 4, kFlourOrder = 5;

}  // namespace

ParticleStyle flourPuffs() {
    return {.art = {"common/pour/puff"},
            .colors = {kFlour.withAlpha(0.85f)},
            .rate = 9,
            .loop = true,
            .area = {520, 60},
            .speed = {40, 120},
            .direction = {20, 160},
            .scale = {0.5f, 0.9f},
            .endScale = 2,
            .fadeOut = 0.6f};
}

Clip rollToAndFro(Node roller, float seconds, float reach, float lift) {
    std::vector<Key<Vec2>> keys{{0, {0, 0}}};
    const int strokes = int(seconds * 2);
    for (int i = 1; i < strokes; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        keys.push_back({float(i) * seconds / float(strokes), {side * reach, side * lift}});
    }
    keys.push_back({seconds, {0, 0}});
    Clip clip{seconds};
    clip.on(roller).moveBy(keys);
    return clip;
}

Pin rollingPin(Node ui, Vec2 away, Sound prompt) {
    const Node root = ui.child("rolling pin").at(away).order(kPinOrder);
    // The area is larger than the pin, so that a finger that slips as the pin rolls keeps it.
    const Node area = root.child("touch area").box2D({760, 280}).inactive();
    const Node roller = area.child("roller");
    groundShadow(roller, 560).at(0, -70);
    roller.sprite("pin", "cake/fondant/rolling_pin");
    const Node hand = holdHand(area, prompt).inactive();
    return {root, area, roller, hand};
}

RollingBar rollingBar(Node ui, Vec2 at, Vec2 away) {
    const Node bar = ui.sprite("rolling bar", "cake/fondant/mix_bar").at(away).order(kPinOrder + 2).inactive();
    const Node fill = bar.sprite("fill", "cake/fondant/mix_bar_fill").at(0, 3).filled(Fill::FromLeft, 0);
    bar.animate("in", Clip{0.5f}.move({{0, away}, {0.5f, at, Ease::OutBack}}))
        .animate("away", Clip{0.5f}.move({{0, at}, {0.5f, away, Ease::InBack}}));
    bar.get<Animator>().when("up", true, "away");
    return {bar, fill};
}

Node pastryBoard(Node ui, Vec2 at) {
    const Node board =
        ui.sprite("pastry board", "cake/fondant/pastry_board").at(at - Vec2{0, kBoardTop}).order(kBoardOrder);
    board.sprite("flour", "cake/fondant/flour_patch").at(0, kBoardTop).scale(1.05f).order(kFlourOrder);
    return board;
}

}  // namespace pipkin
