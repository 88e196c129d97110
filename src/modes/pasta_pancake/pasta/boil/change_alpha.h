#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin::Pasta {

/// The pasta cooking in the pot. Switched on at the step that its scene binds it to, it either grows the pasta while
/// the water and the oil clear, or fades itself in; either way it then brings up the next step.
class ChangeAlpha1 : public Behaviour {
public:
    /// Its own picture, found when it is created.
    Ref<pipkin::SpriteRenderer> SpriteRenderer;
    /// Hidden when its step ends.
    Refs<Object> Disable;
    /// May be empty: its children become draggable when its step ends.
    Ref<Object> CallBackGameObject;
    /// The pasta that grows.
    Ref<Object> Spegities;
    /// What clears while the pasta grows.
    Ref<pipkin::SpriteRenderer> Oil, Water;
    /// The cursor values at which it grows and at which it fades in. At any other it does nothing.
    int growAt = 5;
    int fadeInAt = 10;

    /// How often it changes, and by how much each time.
    static constexpr float kTick = 0.07f;
    static constexpr float kGrowth = 0.01f, kGrown = 1.05f, kClearing = 0.05f;
    static constexpr float kFadeIn = 0.01f;

    /// Ends its step: puts away what it showed and brings up the next step.
    void ChangeValues();

private:
    void onCreated() override;
    void onEnabled() override;
    void grow();
    void fadeIn();
    void showFirstChild(bool shown) const;
};

}  // namespace pipkin::Pasta
