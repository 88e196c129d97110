#pragma once

#include <initializer_list>

#include "platform/clip.h"
#include "platform/stage.h"

namespace pipkin {

/// The little cook, in jointed parts. She is 740 pixels tall, blinks by herself, and all of her takes the layer and
/// order of `root`.
struct Girl {
    /// Its origin lies between her feet.
    Node root;
    /// Its animator has the parameters "idle", "farword" and "back"; set one to true.
    Node body;
    /// Its animator has the parameters "walk" and "cartHand", and the states "rest", "cheer" (until told to "settle")
    /// and "chew" (one mouthful). Her face goes with them.
    Node arms;
    /// As seen from the front. Each turns about its shoulder and hangs straight down at angle 0.
    Node leftArm, rightArm;
};

Girl addGirl(Node parent);

/// A new object in the palm of that arm, for what she holds. Its lengths are pixels.
Node handOf(Node arm);

/// An arm's angles in degrees, counted away from the body.
struct Bend {
    float shoulder, elbow;
};

/// Takes a jointed arm, whose forearm turns at its child "forearm joint", through `bends`, evenly spread over the
/// clip. `side` is -1 for the left one.
void bend(Clip& clip, Node arm, float side, std::initializer_list<Bend> bends);

}  // namespace pipkin
