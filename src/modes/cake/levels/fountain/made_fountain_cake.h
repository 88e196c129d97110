#pragma once

#include <array>
#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/levels/layer/layer_cake.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/stage.h"

namespace pipkin {

// The fountain cake as the child finishes it: the decorated layer cake on its plate, and two dipped sticks set into
// its top. It is laid out in the layer cake's pixels, which the caller places and sizes through `root`.

/// Of the three groups of places, one place each is drawn for a cake; the sticks go to the first two drawn.
inline constexpr int kStickGroups = 3;

struct FountainCake {
    LayerCake layers;
    /// The middle of the cake's top, which moves with the cake; the stick places are its children.
    Node top;
    /// The places of each group, each a stick that stands there; all inactive.
    std::array<Refs<Object>, kStickGroups> stickPlaces;
    /// The dipped heads of those sticks, which take the chosen shape and flavour.
    Refs<SpriteRenderer> heads;
};

/// The decorated cake with no stick in it yet, which gives `parts` its cake. Its parts draw from `order` up.
FountainCake fountainCake(Node parent, DecorationParts& parts, int order);

/// A stick of that shape whose head is dipped in the flavour: 0 chocolate, any other vanilla.
Art dippedStickArt(int shape, int flavour);
/// The sticks of every shape, by shape, dipped in the flavour.
std::vector<Art> dippedStickArts(int flavour);
/// The dipped stick that stands at a place, or sits in the hand: its foot is at its origin.
Node dippedStick(Node parent, std::string_view name, int order);

/// The parts that the snapshot keeps, in the same order for the one that takes it and the one that applies it.
void listParts(const FountainCake& cake, const DecorationParts& parts, DataSaveLvl1And2& save);
void listParts(const FountainCake& cake, const DecorationParts& parts, SavedDataApliedOnCake& apply);

/// Makes "MadeCake/2" known: the cake that the home screen serves for the fountain design, dressed by the snapshot.
void addMadeFountainCake();

}  // namespace pipkin
