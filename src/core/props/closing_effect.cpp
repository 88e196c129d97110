#include "core/props/closing_effect.h"

#include "core/props/sorting.h"
#include "core/props/sparkles.h"

namespace pipkin {
namespace {

/// Where a curtain waits: out of sight, even at the widest view.
constexpr float kCurtainAway = kBackdropSize.x / 2 + 40;

/// Half the widest screen of cloth, as tall as the tallest, hanging from its origin outwards. It is tiled, to keep its
/// textures small.
Node curtain(Node parent, float side) {
    const Node cloth = parent.child("curtain").scale(side, 1);
    for (int pleat = 0; pleat < 7; ++pleat) {
        for (const float y : {-538.0f, 0.0f, 538.0f}) {
            cloth.sprite("pleat", "common/closing/pleat").size({202, 544}).at(99 + 198 * float(pleat), y);
        }
    }
    return cloth;
}

Node valance(Node parent) {
    const Node row = parent.child("valance");
    for (int swag = 0; swag < 11; ++swag) {
        row.sprite("swag", "common/closing/valance").size({243, 170}).at(-1200 + 240 * float(swag), 0);
    }
    return row;
}

}  // namespace

Node closingEffect(Stage& stage) {
    const Node effect = stage.canvas("closeEffect").layer(Layer::Layer5).order(kClosingOrder).inactive();
    effect.add<ClosingEffect>();
    effect.colorRect("shield", kScreenCover, Color{}.withAlpha(0));

    const Node left = curtain(effect, -1).at(-kCurtainAway, 0);
    const Node right = curtain(effect, 1).at(kCurtainAway, 0);
    // It drops from the top of the window, however tall that is.
    const Node top = valance(effect.child("rail").anchor(Anchor::Top)).at(0, 100);
    const Node star = effect.sprite("star", "common/closing/star").at(0, -30).scale(0);
    const Node burst = effect.particles("burst", starBurst(2)).at(0, -30);
    effect.particles("confetti", confettiRain()).at(0, 570).get<ParticleSystem>().style.autoPlay = true;

    // The curtains wait a moment, so that the child sees what she has made.
    return effect.animate(Clip{2.5f}
                              .sound(0, "common/success")
                              .sound(0.7f, "common/curtain")
                              .on(left)
                              .moveX({{0.7f, -kCurtainAway}, {1.5f, 0, Ease::OutCubic}})
                              .on(right)
                              .moveX({{0.7f, kCurtainAway}, {1.5f, 0, Ease::OutCubic}})
                              .on(top)
                              .moveY({{0.6f, 100}, {1.1f, -83, Ease::OutCubic}})
                              .on(star)
                              .scale({{1.3f, 0}, {1.7f, 1, Ease::OutBack}})
                              .rotate({{1.3f, -40}, {1.8f, 8}, {2.15f, -6}, {2.5f, 0}})
                              .sound(1.35f, "common/sparkle")
                              .event(1.4f, burst.get<ParticleSystem>(), &ParticleSystem::play));
}

}  // namespace pipkin
