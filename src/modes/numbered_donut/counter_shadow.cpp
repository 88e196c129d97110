/*
 * Keeps a shadow under a movable thing: the start turns the heights into world units once, and
 * each late update then copies the thing's x and sets the alpha from its height.
 */
#include "modes/numbered_donut/counter_shadow.h"

#include <algorithm>
#include <cmath>

#include "core/props/scene_frame.h"
#include "platform/graphics.h"

namespace pipkin::Donuts {

void CounterShadow::onStarted() {
    const float scale = object().parent() ? object().parent()->worldScale().y : 1;
    groundY = object().position().y;
    restY = groundY + standsAt * scale;
    fade = fadeHeight * scale;
    onLateUpdate();
}

void CounterShadow::onLateUpdate() {
    const auto picture = object().get<SpriteRenderer>();
    if (!picture) return;
    if (!thing || !thing->isActiveInTree()) {
        picture->color = Color{}.withAlpha(0);
        return;
    }
    const Vec2 at = thing->position();
    object().setPosition({at.x, groundY});
    // Rising and sinking fade alike. With fadeHeight 0.4 under a parent scaled by 1.5, fade is
    // 0.6, so a thing 0.3 off its standing height leaves alpha 0.5.
    picture->color = Color{}.withAlpha(std::clamp(1 - std::abs(at.y - restY) / fade, 0.0f, 1.0f));
}

Node counterShadow(Node parent, const Ref<Object>& thing, float width, Vec2 foot, float standsAt) {
    const Node shadow = groundShadow(parent, width).at(foot);
    auto& follows = shadow.add<CounterShadow>();
    follows.thing = thing;
    follows.standsAt = standsAt;
    return shadow;
}

}  // namespace pipkin::Donuts
