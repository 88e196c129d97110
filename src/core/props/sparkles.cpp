/*
 * Describes celebration particles and pairs them with sounds. The style functions only return
 * settings; `sparkles` and `confetti` turn them into objects through `onTop`, and `burst` plays
 * such an object's particles and sound together.
 */
#include "core/props/sparkles.h"

#include "core/props/sorting.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

std::vector<Color> partyColors() {
    return {rgb(0xFFD24A), rgb(0xFF8FB5), rgb(0x5BB8FF), rgb(0x7ED957), rgb(0xB79BFF), rgb(0xFF9A4D)};
}

Node onTop(Node effect) {
    // Order 500 keeps effects below `kHandOrder` and `kClosingOrder` in the same layer.
    return effect.layer(Layer::Layer5).order(kCelebrationOrder).masked(Masking::None);
}

}  // namespace

// `size` scales the count, area and speed but not the stars themselves: 2 gives 36 stars at speeds
// of 700 to 1500. The count is cut to a whole number, so a size below 1/18 gives none.
ParticleStyle starBurst(float size) {
    return {.art = {"common/particles/star", "common/particles/sparkle"},
            .colors = {rgb(0xFFD24A), rgb(0xFFE98A), rgb(0xFFFFFF), rgb(0xFF8FB5)},
            .burst = int(18 * size),
            .area = Vec2(80 * size),
            .life = {0.6f, 1},
            .speed = {350 * size, 750 * size},
            .gravity = 200,
            .drag = 3,
            .scale = {0.55f, 1},
            .endScale = 0.4f,
            .spin = {-200, 200}};
}

// About 24 + 55 * 1.4 = 101 pieces in all. The directions are centred on 270, straight down.
ParticleStyle confettiRain() {
    return {.art = {"common/particles/confetti", "common/particles/star", "common/particles/dot"},
            .colors = partyColors(),
            .burst = 24,
            .rate = 55,
            .duration = 1.4f,
            .area = {kBackdropSize.x, 40},
            .life = {1.6f, 2.2f},
            .speed = {250, 600},
            .direction = {245, 295},
            .gravity = 260,
            .scale = {0.6f, 1},
            .spin = {-300, 300}};
}

ParticleStyle heartPuff() {
    return {.art = {"common/particles/heart"},
            .colors = {rgb(0xFF8FB5), rgb(0xFF5468)},
            .burst = 7,
            .area = {160, 60},
            .life = {0.9f, 1.4f},
            .speed = {160, 320},
            .direction = {55, 125},
            .scale = {0.6f, 1}};
}

Node sparkles(Node parent, float size) {
    return onTop(parent.particles("sparkles", starBurst(size))).audio("common/sparkle");
}

Node confetti(Node parent) {
    // The rain's art, colours, life and spin stay, but a rate of 0 leaves just the opening burst
    // of 80, and directions centred on 90 send it up.
    ParticleStyle fountain = confettiRain();
    fountain.burst = 80;
    fountain.rate = 0;
    fountain.area = {200, 60};
    fountain.speed = {700, 1700};
    fountain.direction = {30, 150};
    fountain.gravity = 1100;
    fountain.drag = 1.6f;
    return onTop(parent.particles("confetti", fountain)).audio("common/success");
}

void burst(Target effect) {
    // The particle system is required; the sound is optional.
    effect->get<ParticleSystem>()->play();
    if (const auto sound = effect->get<AudioSource>()) sound->play();
}

void burstAt(Target effect, Vec2 world) {
    effect->setPosition(world);
    burst(effect);
}

Refs<AudioSource> cheers(Node parent) {
    Refs<AudioSource> sources;
    for (int number = 1; number <= 5; ++number)
        sources.push_back(parent.sound(fmt::format("common/say_cheer_{}", number)));
    return sources;
}

void playRandom(const Refs<AudioSource>& sources) {
    if (!sources.empty()) rng().pick(sources)->play();
}

}  // namespace pipkin
