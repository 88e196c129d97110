#pragma once

#include "platform/stage.h"

namespace pipkin {

// Bowls, and what runs into them. All of it is placed in world units.

/// A bowl is two pictures, and whatever sorts between them sits inside it.
inline constexpr int kBowlBackOrder = 10, kInBowlOrder = 12, kFallingOrder = 16, kBowlFrontOrder = 20;

/// The names of the bowls under "common/bowls/", in the order in which they are offered.
inline constexpr std::string_view kBowls[] = {"yellow", "melon", "rabbit"};
/// One small picture of a whole bowl.
Art bowlIcon(std::string_view kind);
/// An empty bowl, 720 x 600 pixels. Its rim lies half a unit above its origin and its foot 2.9 below.
Node mixingBowl(Node parent, std::string_view name, std::string_view kind);

/// Any vessel drawn as "<art>_back" and "<art>_front" in the bowl's 720 x 600 frame, whose whole picture is `art`.
Node vessel(Node parent, std::string_view name, std::string_view art);

/// Where a vessel's liquid lies: its surface's height in units from the vessel's origin, and its width as a scale of
/// the surface's drawing, when it is at the bottom and when it is at the brim. The default is the mixing bowl's.
struct VesselShape {
    float bottom = -1.0f, brim = 0.32f;
    float bottomWidth = 0.6f, brimWidth = 1.0f;
};

/// The surface of a liquid, for a vessel with the same parent and origin. What floats on it are its children.
Node bowlLiquid(Node parent, std::string_view name, Color color, float level, const VesselShape& shape = {});
/// Raises or lowers such a liquid between two levels, where 0 is the bottom of the vessel and 1 its brim.
void changeLevel(Clip& clip, Node liquid, Key<float> from, Key<float> to, const VesselShape& shape = {});

/// A stream that hangs from its origin, unseen until it flows.
Node pourStream(Node parent, Color color, Vec2 pixels);
/// Lets it run down at `start`, quiver, and fall away at `end`.
void flow(Clip& clip, Node stream, float start, float end);

/// Drops that leap up where a stream lands, until stopped.
ParticleStyle splashes(Color color);
/// Grains that fall that many pixels, until stopped.
ParticleStyle fallingGrains(Color color, float height);
/// Dust that puffs up over a bowl where a powder lands, until stopped.
ParticleStyle powderDust(Color color);

}  // namespace pipkin
