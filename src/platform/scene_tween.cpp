/*
 * Wraps one tween in a component whose flags decide when it runs. Enabling the component, `play`
 * and `restart` all lead to begin(), which records the starting value once, builds the tween
 * through the object's tweener, and pauses it if the object is not live or is held. From then on,
 * enabling and disabling only resume and pause that same tween.
 */
#include "platform/scene_tween.h"

namespace pipkin {
namespace {

using Kind = SceneTween::Kind;

Property propertyOf(Kind kind) {
    switch (kind) {
        case Kind::Move: return Property::AnchoredPosition;
        case Kind::PunchPosition: return Property::LocalPosition;
        case Kind::Scale:
        case Kind::PunchScale: return Property::Scale;
        case Kind::Rotate:
        case Kind::PunchRotation: return Property::Euler;
        case Kind::Fade: return Property::Alpha;
    }
    return Property::None;
}

Tween startKind(const Tweener& on, Kind kind, Vec2 to, float seconds) {
    switch (kind) {
        case Kind::Move: return on.anchorMove(to, seconds);
        case Kind::Scale: return on.scale(to, seconds);
        case Kind::Rotate: return on.rotate(to.x, seconds);
        case Kind::Fade: return on.fade(to.x, seconds);
        case Kind::PunchPosition: return on.punchPosition(to, seconds);
        case Kind::PunchScale: return on.punchScale(to, seconds);
        case Kind::PunchRotation: return on.punchRotation(to.x, seconds);
    }
    return {};
}

bool isPunch(Kind kind) {
    return kind == Kind::PunchPosition || kind == Kind::PunchScale || kind == Kind::PunchRotation;
}

}  // namespace

void SceneTween::play() {
    held_ = false;
    if (!begun_) {
        begin();
    } else if (isLive()) {
        tween_.resume();
    }
}

void SceneTween::hold() {
    // Kept as a flag besides the pause, so that enabling the object does not resume a held tween.
    // It also counts before the tween has begun: begin() then leaves it paused.
    held_ = true;
    tween_.pause();
}

void SceneTween::restart() {
    if (begun_) {
        tween_.kill();
        // The old tween is killed first. The start value goes back before begin(), so a relative
        // `to` is measured from the first start and does not add up over restarts.
        writeProperty(object(), propertyOf(kind), start_, kAllAxes);
    }
    held_ = false;
    begin();
}

bool SceneTween::playing() const {
    return tween_.running() && !held_ && isLive();
}

void SceneTween::onEnabled() {
    if (!begun_) {
        if (playOnStart) begin();
    } else if (!held_) {
        tween_.resume();
    }
}

void SceneTween::onDisabled() {
    tween_.pause();
}

void SceneTween::onDestroyed() {
    tween_.kill();
}

void SceneTween::begin() {
    if (!begun_) start_ = readProperty(object(), propertyOf(kind));
    begun_ = true;
    done_ = false;
    tween_ = started();
    // After `play` on an object that is not live, the tween waits here until onEnabled() resumes
    // it.
    if (!isLive() || held_) tween_.pause();
}

Tween SceneTween::started() {
    const Tween tween = startKind(motion(object(), TweenRegistry::Scene), kind, to, seconds).ease(ease).delay(delay);
    // A punch already takes `to` as a flick away from where it stands.
    if (relative && !isPunch(kind)) tween.relative();
    if (loop != Loop::None) tween.loop(loop, loops);
    // The tween ends before this component can go, so the call back never outlives it.
    return tween.then([this] {
        done_ = true;
        if (finished) finished();
    });
}

}  // namespace pipkin
