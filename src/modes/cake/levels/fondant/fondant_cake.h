#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fondant level's cake: a round sponge on a cake stand, and the fondant over it in two looks, the rolled
/// sheet just laid on top and the smooth cover, which shows from the top down as the sheet is smoothed.
struct FondantCake {
    /// It moves as a whole; its origin is the middle of the stand's plate.
    Node root;
    Node sponge;
    /// The rolled sheet, as laid over the cake: wrinkled and hanging partway down. Hidden at first.
    Node drape;
    /// The smoothed fondant, a picture filled from the top; empty at first.
    Node cover;
};

// The drawings, each of the same size as the sponge where it lies over it, so that they stay in register.
inline constexpr std::string_view kCakeStandArt = "cake/fondant/cake_stand";
inline constexpr std::string_view kCakeSpongeArt = "cake/fondant/cake_sponge";
inline constexpr std::string_view kCakeDrapeArt = "cake/fondant/cake_drape";
inline constexpr std::string_view kCakeCoverArt = "cake/fondant/cake_cover";

/// Where the smoothed cake stands on the canvas, from its smoothing to its decorating, and how large.
inline constexpr Vec2 kFondantCakeOnStand{0, -250};
inline constexpr float kFondantCakeScale = 1.3f;

/// The bare cake on its stand, at `at` on `parent`, with its shadow. At scale 1 the cake is 520 pixels wide.
FondantCake fondantCake(Node parent, Vec2 at, float scale);

/// The cake as the smoothing leaves it: the sponge wholly under smooth fondant.
void coverWholly(const FondantCake& cake);

}  // namespace pipkin
