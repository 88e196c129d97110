#pragma once

#include "platform/stage.h"

// What the splash, the hub and the loading scene are made of. All of it is placed in canvas pixels.

namespace pipkin {

/// The smiling pot, with its origin where it stands.
struct Pot {
    Node whole;
    Node lid;
};
Pot pot(Node parent);
/// Makes the pot simmer: it bobs, its lid rattles and steam rises.
Node simmeringPot(Node parent);

/// Returns the bar's filling, which starts empty.
Node loadingBar(Node parent, Vec2 position);

/// How a card looks.
struct CardLook {
    std::string_view picture;
    std::string_view title;
    std::uint32_t sky, table, outline;
};
/// The look of the card of a mode of `kHubModes`.
const CardLook& cardLook(std::string_view mode);

Art cardArt(const CardLook& look);
/// Puts the picture and the title on a card, and returns the picture.
Node dressCard(Node card, const CardLook& look);

/// The hub's tune. It fades in, since the kitchens' tune takes up to a second to stop.
void playHubMusic(Stage& stage);

}  // namespace pipkin
