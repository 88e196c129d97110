#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// Every tool and food that the child carries in the pancake scenes. It works in world positions, rides one unit
/// above the finger and goes home at every release; touches that begin over a button or panel are not its own.
/// While carried it meets its targets: a topping sticks to the food ("Food"), a coin finds its slot ("Money"), the
/// roller flattens ("Roller").
class PanCakeDrag : public Behaviour {
public:
    bool is_panCake_making = false, is_panCake_boiling = false, is_panCake_deco = false, is_panCake_fires = false,
         is_panCake_slush = false;
    bool Draging = false;
    /// Shown while it rests.
    Ref<ParticleSystem> AttachedParticle;
    Ref<Object> HandIndicator;
    bool oneTimeIndicator = false;
    /// When false, the first enabling hides the hint instead of showing it.
    bool ShowIndicatorAtStart = true;
    /// Shows its picture only while held.
    bool IsImageHidden = false;
    /// Which food a vegetable becomes.
    int DataPass = 0;

    Ref<AudioSource> Source;
    Ref<pipkin::SpriteRenderer> SpriteRenderer;

    void SetObjects();
    void SetPosition();
    void ResetPosition();
    void PlaySound();
    void SourcePlay();

private:
    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onContactStay(Collider& other) override;

    void goHome();
    void reportPress() const;
    void stickTo(Object& food);
    void meetSlot(Object& slot);

    Vec2 startposition{0};
    bool held_ = false;
    bool enabledBefore_ = false;
};

}  // namespace pipkin
