#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The ice cream that the factory makes, part by part from the bottom up. The origin is the middle of the whole.
struct FactoryIceCream {
    /// How large it is when it is eaten, against its drawings.
    static constexpr float kServedSize = 1.15f;
    /// How far the tip of the cone lies below the origin, in art pixels.
    static constexpr float kTipDepth = 380;

    Node whole;
    Node cone, filling, nuts, cream, lines, topCream;
};

/// `parent` is in units, and `size` is against the drawings.
FactoryIceCream addFactoryIceCream(Node parent, std::string_view name, float size);

}  // namespace pipkin
