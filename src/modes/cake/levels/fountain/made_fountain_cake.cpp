#include "modes/cake/levels/fountain/made_fountain_cake.h"

#include <fmt/format.h>

#include <algorithm>

#include "modes/cake/levels/fountain/sticks_art.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// The shapes of the sticks' heads, in the order of the fountain's shape buttons.
constexpr std::string_view kShapes[] = {"heart", "star", "flower"};

struct Place {
    Vec2 at;
    float angle;
};
/// About the middle of the top: by its left edge, by its right edge, and behind the middle, clear of the fruit.
/// The sticks lean a little away from the middle.
constexpr Place kPlaces[kStickGroups][3] = {
    {{{-232, 4}, 8}, {{-214, 24}, 6}, {{-248, -14}, 10}},
    {{{232, 4}, -8}, {{214, 24}, -6}, {{248, -14}, -10}},
    {{{-45, 52}, 3}, {{45, 52}, -3}, {{0, 58}, 0}},
};
/// The sticks' drawings are this much smaller than the cake's.
constexpr float kStickScale = 0.7f;
/// Over the cake's own drawings, the fruit among them.
constexpr int kSticksAbove = 12;

}  // namespace

Art dippedStickArt(int shape, int flavour) {
    const std::string_view name = kShapes[std::clamp(shape, 0, int(std::size(kShapes)) - 1)];
    return {fmt::format("cake/sticks/pop_{}", name), stickFlavourSwaps(flavour)};
}

std::vector<Art> dippedStickArts(int flavour) {
    std::vector<Art> sticks;
    for (int shape = 0; shape < int(std::size(kShapes)); ++shape) sticks.push_back(dippedStickArt(shape, flavour));
    return sticks;
}

Node dippedStick(Node parent, std::string_view name, int order) {
    return parent.sprite(name, dippedStickArt(0, 0)).pivotAt(100, 462).scale(kStickScale).order(order);
}

FountainCake fountainCake(Node parent, DecorationParts& parts, int order) {
    const LayerCake layers = layerCake(parent, parts, order);
    const Node top = layers.cake.child("stick places").at(kLayerCakeTop);
    FountainCake cake{layers, top, {}, {}};
    for (int group = 0; group < kStickGroups; ++group) {
        for (int i = 0; const Place place : kPlaces[group]) {
            const Node spot = top.child(fmt::format("stick_{}_{}", group, i++)).at(place.at).angle(place.angle);
            // The places further back stand behind those in front.
            const int depth = order + kSticksAbove + 10 - int(place.at.y / 15);
            const Node stick = dippedStick(spot, "dipped", depth);
            // The sponge pressed in round its foot, which hides the stick's end.
            spot.sprite("hole", "cake/stickon/hole").angle(-place.angle).order(depth);
            cake.heads.push_back(Ref<SpriteRenderer>(stick.get<SpriteRenderer>()));
            cake.stickPlaces[group].push_back(spot.inactive());
        }
    }
    return cake;
}

namespace {

template <class Parts>
void list(const FountainCake& cake, const DecorationParts& parts, Parts& into) {
    listParts(cake.layers, parts, into);
    for (const Refs<Object>& group : cake.stickPlaces) {
        for (const Ref<Object>& place : group) into.IsActiveObject.push_back(place);
    }
    into.IsSelectdSprite.assign(cake.heads.begin(), cake.heads.end());
}

}  // namespace

void listParts(const FountainCake& cake, const DecorationParts& parts, DataSaveLvl1And2& save) {
    list(cake, parts, save);
}

void listParts(const FountainCake& cake, const DecorationParts& parts, SavedDataApliedOnCake& apply) {
    list(cake, parts, apply);
}

void addMadeFountainCake() {
    addTemplate("MadeCake/2", [](Node parent) {
        // As large as the layer cake that Home serves, standing where it stands.
        const Node pixels = parent.pixelSpace("made fountain cake");
        // The parts only carry the cake's pictures here; the snapshot dresses it.
        auto& parts = pixels.add<DecorationParts>();
        parts.setEnabled(false);
        const FountainCake cake = fountainCake(pixels, parts, parent->sortingOrder());
        cake.layers.root.at(0, -55).scale(0.5f);
        listParts(cake, parts, cake.layers.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
