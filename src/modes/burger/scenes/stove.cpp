#include "modes/burger/scenes/stove.h"

#include "core/props/pouring.h"
#include "core/props/scene_frame.h"

namespace pipkin {
namespace {

constexpr Vec2 kStoveAt{0, -2.85f};
constexpr int kStoveOrder = 1;

ParticleStyle bubbles(float rate) {
    return {.art = {"burger/fries/bubble"},
            .rate = rate,
            .loop = true,
            .area = {420, 80},
            .life = {0.4f, 0.8f},
            .speed = {15, 60},
            .direction = {70, 110},
            .scale = {0.3f, 0.7f},
            .endScale = 1.6f,
            .autoPlay = true};
}

}  // namespace

Stove gasStove(Node world, Art drawing) {
    groundShadow(world, 860).at(kStoveAt + Vec2{0, -2.2f});
    const Node stove = world.sprite("stove", drawing).pivotAt(390, 230).at(kStoveAt).order(kStoveOrder);
    const Node flames = stove.sprite("flames", "burger/fries/flames").at(0, 0.72f).order(kStoveOrder + 1).inactive();
    flames
        .animate(
            "lighting",
            Clip{0.6f}.scale({{0.2f, 0}, {0.6f, 1, Ease::OutBack}}).sound(0, "burger/stove_lights").then("burning"))
        .animate("burning", Clip{0.36f}.stretch({{0, {1, 1}}, {0.18f, {1.03f, 1.1f}}, {0.36f, {1, 1}}}).loop());
    return {stove, flames};
}

Node boiling(Node world, std::string_view name, float rate, Sound sound) {
    const Node boil = world.particles(name, bubbles(rate)).at(kOilAt + Vec2{0, -0.15f}).order(kBubblesOrder).inactive();
    boil.loopingSound(sound).get<AudioSource>().autoPlay = true;
    return boil;
}

// Curling white wisps, each with a pale edge, few enough that they never run together into a cloud.
ParticleStyle steam() {
    return {.art = {"burger/frying/steam"},
            .rate = 2.5f,
            .loop = true,
            .area = {320, 20},
            .life = {1.1f, 1.5f},
            .speed = {80, 120},
            .direction = {86, 94},
            .scale = {0.6f, 0.85f},
            .endScale = 1.15f,
            .fadeOut = 0.6f,
            .autoPlay = true};
}

ParticleStyle oilSplash() {
    ParticleStyle drops = splashes(kOilColor);
    drops.burst = 14;
    drops.rate = 0;
    drops.loop = false;
    drops.area = {420, 40};
    return drops;
}

}  // namespace pipkin
