/*
 * Furnishes the factory around the machines: walls, floors, two belts, the lift, the cooler and
 * the plate. Everything is placed in pixels from the plan in the header, so a change there moves
 * the hall along with the machines. The wheels of both belts share one looping clip, which is
 * returned stopped on the belts' node, while the cogs on the wall have their own. The lift and the
 * cooler are split into a back and a front so that the ice cream can pass between them.
 */
#include "modes/icecream_donut/scenes/factory/factory_hall.h"

#include <fmt/core.h>

namespace pipkin {
namespace {

using namespace hall;

constexpr float kLeftWall = -2700, kRightWall = 2100;
constexpr float kBeltHeight = 66, kFloorHeight = 70;
constexpr float kLiftShaftLeft = 1205;

Art drawing(std::string_view name) {
    return fmt::format("icecream/factory/{}", name);
}

/// A drawing stretched from `left` to `right`, hanging from `top`.
void strip(Node parent, std::string_view name, float left, float right, float top) {
    // Only the width is stretched; the height stays that of the drawing.
    const Art art = drawing(name);
    parent.sprite(name, art).pivot(Anchor::TopLeft).at(left, top).size({right - left, art.size().y});
}

void decorateWalls(Node walls) {
    constexpr float kDadoHeight = 180, kPipePitch = 598, kPipeY = 1010;
    for (const float belt : {kUpperBelt, kLowerBelt}) strip(walls, "dado", kLeftWall, kRightWall, belt + kDadoHeight);
    // The last pipe stands at -2700 + 8 * 598 = 2084, just inside the right wall.
    for (float x = kLeftWall; x < kRightWall; x += kPipePitch) walls.sprite("pipe", drawing("pipe")).at(x, kPipeY);
    for (const Vec2 at : {Vec2{-1760, 640}, {1830, 640}, {1830, -240}}) {
        walls.sprite("window", drawing("window")).at(at);
    }
    walls.sprite("sign", drawing("sign")).at(-2220, -110);

    Clip turning{12};
    float turn = 360;
    for (const Vec2 at : {Vec2{-740, 760}, {-690, 565}, {120, 760}, {170, 565}, {1010, 740}, {1070, 545}}) {
        // Neighbouring cogs turn in opposite directions, as meshed ones do. A full turn in the
        // clip's 12 s brings each back to its starting picture, so the loop does not show.
        turning.on(walls.sprite("cog", drawing("cog")).at(at).scale(0.9f)).rotate({{0, 0}, {12, turn, Ease::Linear}});
        turn = -turn;
    }
    walls.animate(turning.loop());
}

void layFloors(Node floors) {
    constexpr float kTilePitch = 598;
    const float ground = kLowerBelt - kBeltHeight;
    for (float x = kLeftWall; x < kRightWall; x += kTilePitch) {
        // The tiles reach 2 pixels up behind the floor so that no gap opens between them.
        floors.sprite("tiles", drawing("tiles")).pivot(Anchor::TopLeft).at(x, ground - kFloorHeight + 2);
    }
    strip(floors, "floor", kLeftWall, kRightWall, ground);
    strip(floors, "floor", kLeftWall, kLiftShaftLeft, kUpperBelt - kBeltHeight);
    // The upper floor leaves a gap for the lift. Its right edge mirrors the left one about the
    // lift: 2 * 1380 - 1205 = 1555, a shaft 350 pixels wide.
    strip(floors, "floor", 2 * kLiftTop.x - kLiftShaftLeft, kRightWall, kUpperBelt - kBeltHeight);
    for (const float y : {-560, -160, 240, 640, 1040}) floors.sprite("rail", drawing("lift_rail")).at(kLiftTop.x, y);
}

/// `spin` is a wheel's turn in one loop of `turning`.
void layBelt(Node belts, Clip& turning, float left, float top, float spin) {
    constexpr float kWheelPitch = 150, kEndWidth = 44;
    // Leaves 44 pixels for the end piece before the shaft, so the belt stops at 1161. Both end
    // pieces overlap the belt by 2 pixels to hide the seam.
    const float right = kLiftShaftLeft - kEndWidth;
    const float middle = top - kBeltHeight / 2;
    belts.sprite("end", drawing("belt_end")).pivot(Anchor::Right).at(left + 2, middle);
    belts.sprite("end", drawing("belt_end")).pivot(Anchor::Left).at(right - 2, middle).flipX();
    strip(belts, "belt", left, right, top);
    for (float x = left; x < right; x += kWheelPitch) {
        // The 0.6 s must match the length of the clip made in furnishHall, and `spin` must be
        // whole turns, or the wheels would jerk at every loop.
        turning.on(belts.sprite("wheel", drawing("wheel")).at(x, middle)).rotate({{0, 0}, {0.6f, spin, Ease::Linear}});
    }
}

/// A glass drum that the ice cream stands inside, with `below` pixels of its drawings under the floor.
Node drum(Node floor, std::string_view name, Vec2 at, float below) {
    const Node whole = floor.child(name).at(at).order(kMachineOrder);
    whole.sprite("back", drawing(fmt::format("{}_back", name))).pivot(Anchor::Bottom).at(0, -below);
    // At 20 the glass is drawn over the cart, whose order is 10.
    whole.sprite("front", drawing(fmt::format("{}_front", name)))
        .pivot(Anchor::Bottom)
        .at(0, -below)
        .order(kGlassOrder);
    return whole;
}

}  // namespace

FactoryHall furnishHall(Node floor) {
    decorateWalls(floor.child("walls"));
    layFloors(floor.child("floors"));

    const Node belts = floor.child("belts");
    Clip turning{0.6f};
    layBelt(belts, turning, -1560, kUpperBelt, -360);
    layBelt(belts, turning, kBeltEnd.x - 20, kLowerBelt, 360);
    // The wheels stand still until the animator is switched on, and then both belts run together.
    belts.animate(turning.loop()).off<Animator>();

    floor.sprite("table", drawing("table")).at(kPlate + Vec2{0, -75});
    const Node plate = floor.sprite("plate", drawing("plate")).at(kPlate + Vec2{0, 8}).scale(0.8f);
    // The lift's base reaches down through the full thickness of the belt, while the cooler sinks
    // only 4 pixels into its floor.
    return {belts, drum(floor, "drum", kLiftTop, kBeltHeight), drum(floor, "cooler", kCooler, 4), plate};
}

}  // namespace pipkin
