#pragma once

#include "platform/particles.h"

namespace pipkin {

/// Crumbs of sponge that spill out either way where a knife saws through a cake, and drop, until stopped.
inline ParticleStyle sawnCrumbs(Art crumb, Vec2 area) {
    return {.art = {crumb},
            .rate = 16,
            .loop = true,
            .area = area,
            .life = {0.5f, 0.8f},
            .speed = {120, 260},
            .direction = {60, 120},
            .gravity = 1400,
            .scale = {0.6f, 1.1f},
            .spin = {-200, 200},
            .fadeOut = 0.2f};
}

}  // namespace pipkin
