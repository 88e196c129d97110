#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "platform/graphics.h"
#include "platform/stage.h"

namespace pipkin {

class CholateMeltingProcess;
class cakePiceDrop;
class WaterDrop;
class PureToJugPast;

// The parts of the melting scene, each built by its own file, in the scene's canvas pixels from the middle of
// the frame.

/// Draw orders: the stove, its flames, the pan from its back to its front, then the tools in the hand.
inline constexpr int kStoveOrder = 10, kFlameOrder = 11, kPanBackOrder = 12, kInPanOrder = 13, kPanFrontOrder = 18,
                     kToolOrder = 30, kBarOrder = 40;

/// The melted flavours as they are drawn and poured.
inline constexpr Color kMeltedChocolate = rgb(0x7A3F22), kMeltedVanilla = rgb(0xFFE9B0), kWater = rgb(0x9ED8FF);

/// The pan on the stove and what is in it.
struct StovePan {
    /// Moved out of the way for the jug.
    Node stove, pan;
    /// What the pieces and the water land in, between the pan's back and front.
    Node contents;
    /// The water and the melt, which grow from nothing.
    Node water;
};

/// The pictures of a pan choice: the back, the front and the whole pan, one drawing of each in two colours.
Art panBack(int pan);
Art panFront(int pan);
Art panIcon(int pan);
/// A drawing of the chocolate (0), or the same drawing in vanilla (1).
Art flavourArt(std::string_view name, int flavour);
/// The pieces and the melt.
Art piecesArt(int flavour);
Art meltArt(int flavour);

/// The stove with its knob and flames, and the pan that comes onto it; wires them to `process`.
StovePan addStoveAndPan(Node work, CholateMeltingProcess& process);
/// The pan choice and the flavour choice, above the stove.
void addChoiceBars(Node work, CholateMeltingProcess& process);

/// The plate of pieces, whose object is the step's; it tips them into `pan`.
void addPlate(Node work, cakePiceDrop& step, CholateMeltingProcess& process, const StovePan& pan);
/// The water bottle, whose object is the step's.
void addBottle(Node work, WaterDrop& step, const StovePan& pan);
/// The jug and the pan of mixture.
void addJug(Node work, PureToJugPast& step, CholateMeltingProcess& process, const StovePan& pan);

}  // namespace pipkin
