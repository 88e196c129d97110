#pragma once

#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"

namespace pipkin {

/// Where the shape table's pieces stand, each but the origin counted from the table.
struct ShapeTableLayout {
    Vec2 origin;
    Vec2 doughAt;
    Vec2 trayAt;
    /// The pin and the cutter wait at this height, out of sight, until they are called down.
    float toolsWaitY = 0;
    Vec2 pinRest;
    Vec2 cutterRest;
    /// How far below the dough's middle the pin's hinted stroke ends.
    float strokeDepth = 0;
    /// What the names of the tools' sounds and of the spoken lines begin with: "pin_rolling" and "cutter_turning";
    /// "roll_dough", "cut_ring", "ring_to_tray" and the praise "ring_1" to "ring_5".
    std::string_view sounds, lines;
};

/// The board, the dough and its six molds, the pin, the cutter, the tray and the scene's sounds, all wired to the
/// controller.
void buildShapeTable(Donuts::Scene_Shape& scene, Stage& stage, Node parent, const ShapeTableLayout& at);

/// The fade from white with which the shape scene opens.
void addOpeningVeil(Node ui);

}  // namespace pipkin
