#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace pipkin::Pasta {

/// The four pasta shapes, in the order of the shape scene's buttons, which is also the order of
/// `GameManager2::selectedvalue`: spaghetti nests, bows, shells, spirals.
inline constexpr std::array<std::string_view, 4> kPastaShapeNames{"spaghetti", "bows", "shells", "spirals"};

/// One raw piece of each shape, as the pasta machine drops it; index by the chosen shape. Name them while a scene
/// is built, so that they are made ready with it.
inline std::vector<Art> pastaPieceArts() {
    std::vector<Art> arts;
    for (auto name : kPastaShapeNames) arts.emplace_back("pasta/common/shapes/" + std::string(name) + "_piece");
    return arts;
}

/// A heap of each shape, cooked, that fills a pot or a plate (about 520 x 260); index by the chosen shape.
inline std::vector<Art> pastaHeapArts() {
    std::vector<Art> arts;
    for (auto name : kPastaShapeNames) arts.emplace_back("pasta/common/shapes/" + std::string(name) + "_heap");
    return arts;
}

}  // namespace pipkin::Pasta
