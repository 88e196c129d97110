#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The top of the worktop, in canvas pixels from the middle of the frame.
inline constexpr float kWorktopY = -240;
/// Where the work of a scene stands on its canvas: its props stand a little above the middle of the frame, clear of
/// the order card at the top left.
inline constexpr Vec2 kWorkAt{0, 120};

/// The fondant level's mixing bowl, from its back to its front.
struct FondantBowl {
    /// It moves as a whole.
    Node root;
    /// What is in the bowl, between the back and the front.
    Node contents;
    /// What falls into it, in front of the contents and behind the bowl's front.
    Node falling;
};

/// A pink bowl standing on the worktop, with its shadow.
FondantBowl fondantBowl(Node canvas, Vec2 at, float scale);

}  // namespace pipkin
