#pragma once

#include "modes/cake/levels/fondant/fondant_kitchen.h"

namespace pipkin {

/// What is in the fondant bowl once the marshmallows, flour, milk and eggs are in.
struct FondantBatter {
    /// Its pictures, which the mixing fades out as the dough forms.
    std::vector<Node> layers;
    /// The sugar on top, made see-through for the sugar step to fade in.
    Node sugar;
};

/// Fills a bowl as the first fondant scene leaves it, with the sugar on top at `sugarAlpha`.
FondantBatter fondantBatter(const FondantBowl& bowl, float sugarAlpha);

/// The level's scene controller, on its own object, naming the scene that follows.
void addLevelController(Node parent, std::string_view next);

}  // namespace pipkin
