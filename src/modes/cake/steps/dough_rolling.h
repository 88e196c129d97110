#pragma once

#include "modes/cake/events/step_report.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"

namespace pipkin {

/// A rolling pin held down on dough. The pin slides into place; from then on the dough's animations, the rolling
/// sound and the vibration run only while the child holds the pin, and pause where they are when the child lets go,
/// until the rolling animation reaches its last key frame. Near its end an event of that animation clears the
/// pause, so that the last stretch rolls on by itself. The pin itself does not follow the finger: the rolling is
/// what the animations show while it is held. The behaviour sits on the pin's own touch area.
///
/// Each level's rolling step adds its own flag names, its extras while held and the scene it leaves for.
class DoughRolling : public CakeStep {
public:
    /// The pin, and its anchored place on the dough.
    Ref<Object> RullerRectTransfrom;
    Vec2 Pos{0};
    /// Shown when the pin is in place, and again whenever the child lets go before the end.
    Ref<Object> Indicator;
    /// The dough's layers, which change only while the pin is held.
    Refs<Animator> FinallayerAnim;
    /// The rolling, whose last key frame calls `EndOfParticle`.
    Ref<Animator> LayerRubbingAnim;
    Ref<AudioSource> RubingClip, ToolFinash;
    Ref<ParticleSystem> FlourFinishParticle;
    /// The step may ask for an interstitial at its end.
    bool canInter = false;

    /// Presses are taken: from the pin's arrival to the end.
    bool CandragAble = false;

    /// The rolling animation's last key frame.
    void EndOfParticle();

    /// Whether the child is holding the pin down now, and it rolls.
    bool held() const { return held_; }
    bool ended() const { return ended_; }

protected:
    /// The pin's way to its place.
    virtual Tween slideIn() = 0;
    /// When the pin has arrived, before presses are taken.
    virtual void inPlace() {}
    /// Whether a release pauses the rolling now: the level's own flag.
    virtual bool releasePauses() const = 0;
    /// What runs only while the pin is held; by default the layers, the rolling and its sound.
    virtual HoldWork holdWork() const;
    /// What stops at the end, where it differs from what a release stops.
    virtual HoldWork endWork() const { return holdWork(); }
    /// Besides the celebration, at the end.
    virtual void onEnd() {}
    /// Reported as the step starts and at its end.
    virtual StepReport stepReport() const = 0;
    /// A second after the end: the scene's end.
    virtual void EndofGameRubing() = 0;

    void onPress() override;
    void onRelease() override;

private:
    void begin() override;
    Routine comeIn();

    bool held_ = false;
    bool ended_ = false;
};

/// Rolling on the floured table, which raises puffs of flour while the pin is held, and again whenever the finger
/// moves on the pin after they have settled.
class FlouredRolling : public DoughRolling {
public:
    Ref<ParticleSystem> RupingParticle;

protected:
    HoldWork holdWork() const override;
    void onDrag() override;
};

}  // namespace pipkin
