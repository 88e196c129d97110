#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/stage.h"

namespace pipkin {

// The chocolate fountain and the jug of the fountain cake, as any of its scenes places them. Both are drawn in
// chocolate and turned to vanilla by swapping colours; flavour 0 is chocolate and 1 vanilla.

/// A drawing of the fountain's folder, such as "jug_front", in a flavour.
Art fountainArt(std::string_view part, int flavour);
/// A drawing in both flavours, chocolate first, as the flavour lists hold them.
std::vector<Art> fountainFlavours(std::string_view part);
/// The sheen of a flavour's chocolate, for what glints on it.
Color fountainSheen(int flavour);
/// The body colour of a flavour's chocolate.
Color fountainChocolate(int flavour);

/// The fountain's flowing parts, from the top down: each tier's chocolate with its curtain, and the pool.
inline constexpr int kFountainFlows = 4;

/// A fountain of 640 x 820 pixels, its origin in the middle of its drawing, standing dry. Its flowing parts are
/// shown over it once they have been filled in; each is pivoted where its chocolate starts, so that it grows from
/// there: the tiers from their rims, the pool from its middle. They take the level's flavour as the scene is made.
struct Fountain {
    Node root;
    std::vector<Node> flows;
    /// The top of the crown, where poured chocolate lands, in the fountain's pixels.
    static constexpr Vec2 kCrown{0, 330};
    /// The fronts of the tiers' rims and of the pool, where the curtains fall from, and their half widths.
    static constexpr std::array<Vec2, kFountainFlows> kRims{{{0, 200}, {0, 60}, {0, -98}, {0, -250}}};
    static constexpr std::array<float, kFountainFlows> kHalfWidths{92, 148, 210, 250};
};

/// Places a fountain; the flowing parts start hidden unless `flowing`. `order` is its first draw order, and it uses
/// the next six.
Fountain placeFountain(Node parent, std::string_view name, int order, bool flowing = false);

/// A glass jug of 360 x 420 pixels, spout on the left, handle on the right, its origin in the middle of its
/// drawing. It tips about its origin.
struct Jug {
    Node root;
    /// The back, which takes the jug's taps; the content and the front are drawn over it.
    Node body;
    /// The content standing up, and tipped to pour, in each flavour.
    std::vector<Node> upright, tipped;
    /// The lip of the spout, in the jug's pixels, standing up.
    static constexpr Vec2 kSpout{-150, 168};
    /// How far the tipped content is drawn tipped: it lies level when the jug is turned this far anticlockwise.
    static constexpr float kTipAngle = 65;
};

/// Places a jug holding the level's flavour upright; everything else is hidden. `order` is its first draw order,
/// and it uses the next two.
Jug placeJug(Node parent, std::string_view name, int flavour, int order);

}  // namespace pipkin
