#pragma once

#include <string_view>
#include <vector>

#include "core/props/paint.h"
#include "modes/cake/levels/fondant/fondant_cake.h"
#include "modes/cake/switches/cake_snapshot.h"

namespace pipkin {

// The fondant cake as it is decorated, in the cake's own pixels: a band of piped cream along the front of its top
// edge and one along its foot, sprinkles on its top and side, and a topper on top.

/// The cream is drawn in pink; every flavour is that drawing repainted.
inline constexpr Paint kDrawnCream{0xFF8FB5, 0xF573A1, 0xD14A7E};
/// The creams in the order they are offered: strawberry, lemon, mint and chocolate.
inline constexpr Paint kCreams[] = {
    kDrawnCream, {0xFFD24A, 0xF2B62B, 0xC98A12}, {0x9CE8C8, 0x7DD6B0, 0x34A37A}, {0x8A4B2A, 0x73391D, 0x582C14}};
/// The toppers, the first three those of the ordered cakes: the ice cream cake, the rabbit cake, the unicorn cake.
inline constexpr std::string_view kToppers[] = {"icecream", "bunny", "unicorn", "bear"};

/// The bands follow the front of ellipses of these half-widths and heights about these middles.
inline constexpr Vec2 kTopEdge{0, 232}, kFoot{0, 0};
inline constexpr Vec2 kTopEdgeRadii{238, 66}, kFootRadii{240, 68};
/// Where a topper stands.
inline constexpr float kTopperY = 350;

Art creamArt(std::string_view drawing, const Paint& cream);
Art topperArt(std::string_view topper);
Art sprinkleArt(std::string_view kind);

struct DecoratedCake {
    FondantCake fondant;
    Node root;
    /// Drawn in the first flavour.
    Node footCream, topCream;
    /// Inactive; its drops lie where they land, inactive too.
    Node sprinkles;
    std::vector<Node> drops;
    /// Carries the toppers, all inactive, to the top.
    Node topperHolder;
    std::vector<Node> toppers;
};

/// The smoothed cake with its bands of cream and its sprinkles and toppers not yet shown. Its parts draw from
/// `order` up.
DecoratedCake decoratedCake(Node parent, Vec2 at, float scale, int order);

/// The parts that the snapshot keeps, in the same order for the one that takes it and the one that applies it.
void listParts(const DecoratedCake& cake, DataSaveLvl1And2& save);
void listParts(const DecoratedCake& cake, SavedDataApliedOnCake& apply);

/// Makes "MadeCake/3" known: the cake that the home screen serves for the fondant design, dressed by the snapshot.
void addMadeFondantCake();

}  // namespace pipkin
