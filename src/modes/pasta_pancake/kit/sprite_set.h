#pragma once

#include <vector>

#include "platform/assets.h"

namespace pipkin::Harlune_Developer {

/// Pictures of one dish part, chosen by index: a pasta shape, a pancake topping.
struct SpriteSet {
    std::vector<Art> spriteSet;

    /// The picture at `id`, counted from 0; none past either end, so that a choice the set lacks shows nothing.
    Art Getitem(int id) const { return id >= 0 && id < int(spriteSet.size()) ? spriteSet[std::size_t(id)] : Art(); }
};

}  // namespace pipkin::Harlune_Developer
