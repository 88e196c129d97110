#pragma once

#include <string_view>

#include "platform/assets.h"

namespace pipkin {

/// The coatings a layer cake can take, by `GameController::CoatingLayarParticle`: pink, chocolate, mint and lemon.
/// The first two are free.
inline constexpr int kCoatingColours = 4;
inline constexpr int kFreeCoatingColours = 2;

/// A drawing of the coating scenes, "cake/coating/" + `drawing`, in that coating's colours. Every such drawing is
/// drawn in pink; another index outside the list gives pink too.
Art coatingArt(std::string_view drawing, int colour);

/// A fill colour of that coating, for particles.
std::uint32_t coatingFill(int colour);

}  // namespace pipkin
