/*
 * Builds two-layer vessels, the liquid inside them, and the stream and particles that go with
 * pouring. One level from 0 to 1 sets both the height and the width of a liquid. `changeLevel` and
 * `flow` only add keys to the caller's clip, so the caller has to time them to match.
 */
#include "core/props/pouring.h"

namespace pipkin {
namespace {

constexpr float kFallSeconds = 0.18f;

std::string bowlArt(std::string_view kind, const char* side) {
    return "common/bowls/" + std::string(kind) + side;
}

// A vessel that widens towards its brim makes a rising surface grow too.
float heightAt(float level, const VesselShape& shape) {
    return blend(shape.bottom, shape.brim, level);
}
float widthAt(float level, const VesselShape& shape) {
    return blend(shape.bottomWidth, shape.brimWidth, level);
}

}  // namespace

Art bowlIcon(std::string_view kind) {
    return bowlArt(kind, "");
}

Node mixingBowl(Node parent, std::string_view name, std::string_view kind) {
    return vessel(parent, name, bowlArt(kind, ""));
}

Node vessel(Node parent, std::string_view name, std::string_view art) {
    const Node bowl = parent.child(name);
    bowl.sprite("back", std::string(art) + "_back").order(kBowlBackOrder);
    bowl.sprite("front", std::string(art) + "_front").order(kBowlFrontOrder);
    return bowl;
}

Node bowlLiquid(Node parent, std::string_view name, Color color, float level, const VesselShape& shape) {
    const Node liquid = parent.sprite(name, Art("common/bowls/surface").sharpAt(1)).tint(color).order(kInBowlOrder);
    return liquid.at(0, heightAt(level, shape)).scale(widthAt(level, shape));
}

// Height and width share their times and their ease, so the surface keeps to the vessel's sides on
// the way. An ease on `from` has no effect. Pass the shape the liquid was built with, or it jumps
// at the first key.
void changeLevel(Clip& clip, Node liquid, Key<float> from, Key<float> to, const VesselShape& shape) {
    clip.on(liquid)
        .moveY({{from.time, heightAt(from.value, shape)}, {to.time, heightAt(to.value, shape), to.ease}})
        .scale({{from.time, widthAt(from.value, shape)}, {to.time, widthAt(to.value, shape), to.ease}});
}

Node pourStream(Node parent, Color color, Vec2 pixels) {
    // Pinned at its top with no height, so that stretching it makes it grow downwards.
    return parent.sprite("stream", "common/pour/stream").size(pixels).pivot(Anchor::Top).tint(color).scale(1, 0);
}

// With start 0 and end 0.5 the keys fall at 0, 0.18, 0.30, 0.42, 0.5 and 0.68, with widths 1, 1.1,
// 0.88, 1.1, 0.8 and 0.4. `end` must come after `start`, or the keys are out of order.
void flow(Clip& clip, Node stream, float start, float end) {
    constexpr float kQuiverSeconds = 0.12f;
    std::vector<Key<Vec2>> shape{{start, {1, 0}}};
    bool wide = true;
    for (float time = start + kFallSeconds; time < end; time += kQuiverSeconds, wide = !wide) {
        shape.push_back({time, {wide ? 1.1f : 0.88f, 1}});
    }
    shape.push_back({end, {0.8f, 1}});
    shape.push_back({end + kFallSeconds, {0.4f, 0}});

    const float length = stream.get<SpriteRenderer>().bounds().size().y;
    // While the height shrinks to 0, the top drops by the full length, so the lower end stays
    // where it landed and the stream runs out from above.
    clip.on(stream).stretch(shape).moveBy({{end, {0, 0}}, {end + kFallSeconds, {0, -length}}});
}

ParticleStyle splashes(Color color) {
    return {.art = {"common/pour/drop"},
            .colors = {color},
            .rate = 22,
            .loop = true,
            .life = {0.3f, 0.45f},
            .speed = {260, 420},
            .direction = {50, 130},
            .gravity = 1500,
            .scale = {0.4f, 0.8f}};
}

ParticleStyle fallingGrains(Color color, float height) {
    constexpr float kGravity = 1800;
    // The time to fall from rest: 900 pixels take sqrt(1800 / 1800) = 1 s. Grains live for 85 to
    // 100% of it, so they vanish about where they land.
    const float fall = std::sqrt(2 * height / kGravity);
    return {.art = {"common/pour/grain"},
            .colors = {color},
            .rate = 130,
            .loop = true,
            .area = {46, 10},
            .life = {fall * 0.85f, fall},
            .speed = {10, 90},
            .direction = {200, 340},
            .gravity = kGravity,
            .scale = {0.6f, 1.1f},
            .spin = {-200, 200},
            .fadeOut = 0.1f};
}

ParticleStyle powderDust(Color color) {
    return {.art = {"common/pour/puff"},
            .colors = {color.withAlpha(0.8f)},
            .rate = 6,
            .loop = true,
            .area = {260, 30},
            .speed = {40, 110},
            .direction = {30, 150},
            .scale = {0.4f, 0.7f},
            .endScale = 2,
            .fadeOut = 0.6f};
}

}  // namespace pipkin
