#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"

namespace pipkin::Donuts {

/// A shadow on the counter under a thing that stands there. It follows the thing along the counter, stays on the
/// counter when the thing is lifted and fades as the thing rises, and is gone while the thing is away.
class CounterShadow : public Behaviour {
public:
    Ref<Object> thing;
    /// How far above its shadow the thing's origin is while it stands on the counter, in the shadow's parent's units.
    float standsAt = 0;
    /// How far the thing rises or sinks from there, in the same units, before its shadow is gone.
    float fadeHeight = 0.4f;

private:
    void onStarted() override;
    void onLateUpdate() override;

    /// In the world.
    float groundY = 0, restY = 0, fade = 0;
};

/// Lays a shadow that many pixels wide on the counter at `foot`, in `parent`'s space, for `thing` standing
/// `standsAt` above it. Build it before the thing's neighbours on the counter, so that it lies underneath them.
Node counterShadow(Node parent, const Ref<Object>& thing, float width, Vec2 foot, float standsAt);

}  // namespace pipkin::Donuts
