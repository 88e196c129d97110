#include "modes/cake/levels/fountain/made_fountain_cake.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/props/scene_frame.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// The cake's top, where the sticks go in: an ellipse about this middle, in the cake's pixels.
constexpr Vec2 kTopMiddle{0, 120};

struct Place {
    Vec2 at;
    float angle;
};
/// Left of the top, right of it, and about its middle. The sticks lean a little away from the middle.
constexpr Place kPlaces[kStickGroups][3] = {
    {{{-150, 0}, 8}, {{-185, 22}, 10}, {{-120, -22}, 6}},
    {{{150, 0}, -8}, {{185, 22}, -10}, {{120, -22}, -6}},
    {{{-30, 30}, 3}, {{30, 30}, -3}, {{0, -25}, 0}},
};
/// The sticks' drawings are this much smaller than the cake's.
constexpr float kStickScale = 0.7f;

/// The cake on its stand, as decorated. The stand's foot is at the origin.
Node decoratedLayerCake(Node parent, int order) {
    parent.sprite("plate", "cake/layer/plate").at(0, 0).order(order);
    parent.sprite("cake", "cake/layer/cake_whole").at(0, 230).order(order + 1);
    return parent;
}

}  // namespace

Art dippedStickArt(int shape, int flavour) {
    static constexpr std::string_view kShapes[] = {"heart", "star", "flower"};
    // The drawings are dipped in chocolate.
    static const std::vector<ColorSwap> kVanilla{{0x8A4B2A, 0xFFF3DA}, {0x6E3A1F, 0xEED7A8}, {0x6E3A1E, 0xEED7A8},
                                                 {0x582C14, 0xC99A66}, {0xA9603A, 0xFFE08A}, {0xA9653C, 0xFFFDF6}};
    const std::string_view name = kShapes[std::clamp(shape, 0, int(std::size(kShapes)) - 1)];
    return {fmt::format("cake/sticks/pop_{}", name), flavour != 0 ? kVanilla : std::vector<ColorSwap>{}};
}

Node dippedStick(Node parent, std::string_view name, int order) {
    return parent.sprite(name, dippedStickArt(0, 0)).pivotAt(100, 462).scale(kStickScale).order(order);
}

FountainCake fountainCake(Node parent, Vec2 at, float scale, int order) {
    const Node root = parent.child("fountain cake").at(at).scale(scale);
    groundShadow(root, 720).at(0, -90);
    decoratedLayerCake(root, order);
    const Node top = root.child("stick places").at(Vec2{0, 230} + kTopMiddle);
    FountainCake cake{root, top, {}, {}};
    for (int group = 0; group < kStickGroups; ++group) {
        for (int i = 0; const Place place : kPlaces[group]) {
            const Node spot = top.child(fmt::format("stick_{}_{}", group, i++)).at(place.at).angle(place.angle);
            // The places further back stand behind those in front.
            const int depth = order + 10 - int(place.at.y / 10);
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
void list(const FountainCake& cake, Parts& parts) {
    parts.IsActiveObject.clear();
    parts.IsSelectdSprite.clear();
    for (const Refs<Object>& group : cake.stickPlaces) {
        for (const Ref<Object>& place : group) parts.IsActiveObject.push_back(place);
    }
    for (const Ref<SpriteRenderer>& head : cake.heads) parts.IsSelectdSprite.push_back(head);
}

}  // namespace

void listParts(const FountainCake& cake, DataSaveLvl1And2& save) {
    list(cake, save);
}

void listParts(const FountainCake& cake, SavedDataApliedOnCake& apply) {
    list(cake, apply);
}

void addMadeFountainCake() {
    addTemplate("MadeCake/2", [](Node parent) {
        // About as large as the home screen's pictures of the ordered cakes.
        const Node pixels = parent.pixelSpace("made fountain cake");
        const FountainCake cake = fountainCake(pixels, {0, -150}, 0.5f, parent->sortingOrder());
        listParts(cake, cake.root.add<SavedDataApliedOnCake>());
        return pixels;
    });
}

}  // namespace pipkin
