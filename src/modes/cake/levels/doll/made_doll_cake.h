#pragma once

#include <array>
#include <vector>

#include "modes/cake/switches/cake_snapshot.h"
#include "platform/stage.h"

namespace pipkin {

// The doll cake as it is dressed, in the plate's pixels: the coated cake whose side, her skirt, takes three layers
// of cream, top to bottom, then sugar pearls in two waves and the doll set into its top.

/// The cake's drawings stand this far above the plate, so that the cake's foot sits on it.
inline constexpr Vec2 kDollCakeOnPlate{0, 205};
/// Where the doll's waist goes into the middle of the cake's top.
inline constexpr Vec2 kDollWaist{0, 282};
inline constexpr int kSkirtLayers = 3;

struct DollCake {
    /// The plate, which carries the rest.
    Node root;
    /// The piped cream of each layer, top first, wholly shown.
    std::vector<Node> layers;
    /// The trim that shows a layer done; inactive.
    std::vector<Node> coatedLooks;
    /// The glow over the layer to coat next; inactive.
    std::vector<Node> highlights;
    /// The whole skirt finished, with the bow at the waist; inactive.
    Node endCoat;
    /// The pearls of each wave where they stay, all inactive, under one holder.
    Node pearls;
    std::array<std::vector<Node>, 2> pearlWaves;
    /// Carries the doll, at her place in the cake's top.
    Node dollHolder;
};

/// The coated cake with its layers, pearls and doll not yet shown. Its parts draw from `order` up.
DollCake dollCake(Node parent, Vec2 at, float scale, int order);

/// The parts that the snapshot keeps, in the same order for the one that takes it and the one that applies it.
void listParts(const DollCake& cake, DataSaveLvl1And2& save);
void listParts(const DollCake& cake, SavedDataApliedOnCake& apply);

/// Makes "MadeCake/4" known: the cake that the home screen serves for the doll design, dressed by the snapshot.
void addMadeDollCake();

}  // namespace pipkin
