/*
 * Builds the fountain and the jug as node trees that a scene then positions, scales and animates
 * through the returned handles. The fountain is made in chocolate and carries a component that
 * switches its flowing parts to the level's flavour. The jug instead holds the contents of both
 * flavours and shows one, so the caller's argument settles its flavour.
 */
#include "modes/cake/levels/fountain/fountain_parts.h"

#include <fmt/format.h>

#include "core/props/scene_frame.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"

namespace pipkin {
namespace {

constexpr int kVanilla = 1;
/// The chocolate's fill and sheen, and vanilla's.
constexpr Color kChocolateFill = rgb(0x8A4B2A), kChocolateSheen = rgb(0xA9653C);
constexpr Color kVanillaFill = rgb(0xFFE8A8), kVanillaSheen = rgb(0xFFF4CF);

/// The flowing parts' drawings, and where each grows from in its SVG: a tier's rim, the pool's middle.
constexpr std::string_view kFlowArt[kFountainFlows] = {"fountain_flow_1", "fountain_flow_2", "fountain_flow_3",
                                                       "fountain_pool"};
constexpr Vec2 kFlowPivots[kFountainFlows] = {{320, 190}, {320, 320}, {320, 470}, {320, 622}};
/// The middle of the fountain's drawing, in its SVG.
constexpr Vec2 kArtMiddle{320, 410};

}  // namespace

Art fountainArt(std::string_view part, int flavour) {
    return flavoured(fmt::format("cake/fountain/{}", part), flavour);
}

std::vector<Art> fountainFlavours(std::string_view part) {
    return {fountainArt(part, 0), fountainArt(part, kVanilla)};
}

Color fountainSheen(int flavour) {
    return flavour == 0 ? kChocolateSheen : kVanillaSheen;
}

Color fountainChocolate(int flavour) {
    return flavour == 0 ? kChocolateFill : kVanillaFill;
}

Fountain placeFountain(Node parent, std::string_view name, int order, bool flowing) {
    Fountain fountain{parent.child(name), {}};
    groundShadow(fountain.root, 600).at(0, -395).order(order);
    fountain.root.sprite("dry", "cake/fountain/fountain").order(order + 1);
    for (int i = 0; i < kFountainFlows; ++i) {
        // Pivot and position name the same point, first in the SVG, where y runs down, then from
        // the drawing's middle, where y runs up, so the part lies in place over the dry fountain.
        // The top tier's {320, 190} gives x = 320 - 320 = 0 and y = 410 - 190 = 220.
        const Vec2 pivot = kFlowPivots[i];
        const Node flow = fountain.root.sprite(kFlowArt[i], fountainArt(kFlowArt[i], 0))
                              .pivotAt(pivot.x, pivot.y)
                              .at(pivot.x - kArtMiddle.x, kArtMiddle.y - pivot.y)
                              .order(order + 2 + i);
        // Flat at the pivot with the width kept: the scene's fill clip starts the tiers from this
        // same stretch.
        if (!flowing) flow.scale(1, 0).alpha(0);
        fountain.flows.push_back(flow);
    }
    // Made with the chocolate drawings, the flowing parts turn to the level's flavour as the scene comes up.
    auto& flavour = fountain.root.add<FountainCholateOrVanella>();
    const auto list = [&](Refs<SpriteRenderer>& pictures, std::vector<Art>& sprites, int flow) {
        pictures = {fountain.flows[std::size_t(flow)].get<SpriteRenderer>()};
        sprites = fountainFlavours(kFlowArt[flow]);
    };
    // The last number indexes kFlowArt and the flows, top tier first; 3 is the pool.
    list(flavour.top, flavour.TopSp, 0);
    list(flavour.SecondLayer, flavour.SecondSp, 1);
    list(flavour.lastBottomLayer, flavour.lastBottomSp, 2);
    list(flavour.FontainLayer, flavour.FontainLayerSp, 3);
    return fountain;
}

Jug placeJug(Node parent, std::string_view name, int flavour, int order) {
    const Node root = parent.child(name);
    const Node body = root.image("jug", "cake/fountain/jug_back").order(order);
    Jug jug{root, body, {}, {}};
    for (int each = 0; each < 2; ++each) {
        // The pivot lies 392 - 210 = 182 pixels below the middle of the 420 pixel drawing, hence
        // -182. Squashing the content then lowers its surface and leaves its bottom in place.
        const Node upright = body.sprite(fmt::format("content {}", each), fountainArt("jug_content", each))
                                 .order(order + 1)
                                 .pivotAt(180, 392)
                                 .at(0, -182);
        // `flavour` must be 0 or 1: with 2, both contents would be hidden.
        if (each != flavour) upright->setActive(false);
        jug.upright.push_back(upright);
        jug.tipped.push_back(body.sprite(fmt::format("tipped {}", each), fountainArt("jug_content_tilted", each))
                                 .order(order + 1)
                                 .inactive());
    }
    body.sprite("front", "cake/fountain/jug_front").order(order + 2);
    return jug;
}

}  // namespace pipkin
