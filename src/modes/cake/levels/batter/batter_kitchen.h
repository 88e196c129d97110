#pragma once

#include "platform/stage.h"

namespace pipkin {

class PureToBigContainer;

// The parts of the batter scene, each built by its own file, in the scene's canvas pixels.

/// The colour of raw batter, as the baking bowl's batter is drawn.
inline constexpr Color kBatter = rgb(0xFFF1B8);
/// Draw orders over the bowls': tools in the hand lie over everything but the hands.
inline constexpr int kToolOrder = 30, kBarOrder = 40;

/// The mixing bowl, from its back to its front.
struct BatterBowl {
    /// It moves as a whole.
    Node root;
    /// What is in the bowl, between the back and the front.
    Node contents;
    /// What falls into it, in front of the contents and behind the bowl's front.
    Node falling;
};

/// A bowl standing on the worktop, with its shadow; `kind` is one of the shared bowls.
BatterBowl batterBowl(Node parent, std::string_view name, std::string_view kind, Vec2 at, float scale);

/// The tool choice, the three tools, the fill bar and the batter that forms over the `ingredients`; the tools hand
/// on to `pour`. Returns the tool choice, which is shown when the sugar is in.
Node addMixing(Node work, const BatterBowl& bowl, const std::vector<Node>& ingredients, Node pour);

/// The baking bowl, the bowl of batter and their step, on `step`'s object; `mixingBowl` moves out of the way.
void addPour(Node work, PureToBigContainer& step, const BatterBowl& mixingBowl, int design);

}  // namespace pipkin
