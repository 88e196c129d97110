/*
 * Moves backgrounds and scroll views over time. Some classes shift the sprite's texture and others
 * move the object itself, either from the clock's total time or by a step per frame. The scroll
 * view helper is a chain of coroutines that starts on enabling and ends in slideTo.
 */
#include "core/effects/scroll_effects.h"

#include "platform/platform.h"

namespace pipkin {

void bgScrollling::onStarted() {
    // Kept because onUpdate overwrites the offset; onDisabled puts it back.
    savedOffset = object().get<SpriteRenderer>()->textureOffset;
    for (const char* effect : {"collision", "partical1"}) {
        const Ref<Object> spray = findObject(effect);
        spray->order = 50;
        spray->get<ParticleSystem>()->play();
    }
}

void bgScrollling::onUpdate() {
    // Wrapped into one texture width: at speed 0.1 after 25 seconds, 2.5 becomes 0.5.
    const float offset = wrap(float(gameClock().time) * speed, 1);
    object().get<SpriteRenderer>()->textureOffset = {offset, 0};
    log::info("X1 :{}", offset);
}

void bgScrollling::onDisabled() {
    if (const auto sprite = object().get<SpriteRenderer>()) sprite->textureOffset = savedOffset;
}

void Done_BGScroller::onUpdate() {
    // Worked out from the start position each time, so rounding errors do not add up. With a tile
    // of 4 and a speed of 2, after 5 seconds the shift is 10 wrapped to 2.
    object().setPosition(startPosition - Vec2(wrap(float(gameClock().time) * scrollSpeed, tileSizeZ), 0));
}

void ScrollScript::onUpdate() {
    const Vec2 step = speed * direction * gameClock().delta;
    const float angle = object().worldAngle();
    // The object's own x axis lies along its world angle and its y axis 90 degrees further. The
    // default values give 3 units a second backwards along x.
    object().setPosition(object().position() + heading(angle) * step.x + heading(angle + 90) * step.y);
}

void New_UVScroller::onPhysicsStep() {
    object().get<SpriteRenderer>()->textureOffset = Vec2(speedx, speedy) * gameClock().delta;
}

void HorizontalNormalized::onEnabled() {
    const auto view = object().get<ScrollView>();
    // 1 is the far end. The vertical position is kept.
    view->setNormalizedPosition({1, view->normalizedPosition().y});
    start(slideToTheStart());
}

Routine HorizontalNormalized::slideToTheStart() {
    co_await seconds(TimeDelay);
    co_await slideTo(0);
}

Routine HorizontalNormalized::VerticalNormalizePositionDown() {
    // This moves the horizontal position, and it waits TimeDelay again before the first slide.
    co_await slideToTheStart();
    co_await seconds(0.2f);
    co_await slideTo(1);
}

Routine HorizontalNormalized::slideTo(float end) {
    constexpr float kStep = 0.02f;
    const auto view = object().get<ScrollView>();
    // The position is counted here, since the view clamps its own and content that fits never moves at all.
    for (float x = view->normalizedPosition().x; x != end;) {
        log::info("Changing");
        co_await seconds(0.01f);
        // Moves by at most kStep and lands exactly on `end`, which the loop's != test relies on:
        // from 0.01 towards 0 the range is -0.01 to 0.03, so x becomes 0. A full slide takes about
        // 50 steps.
        x = std::clamp(end, x - kStep, x + kStep);
        view->setNormalizedPosition({x, view->normalizedPosition().y});
    }
}

}  // namespace pipkin
