#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// A pouring tool, such as a jug or a salt shaker: it tips over its target when it starts, and once its emitter
/// has filled the target it may tip back and go.
class RotateSample : public Behaviour {
public:
    /// How long one tilt takes, either way.
    static constexpr float kTiltSeconds = 0.8f;

    /// Rocks back and forth for ever once tilted, as a shaker does; such a tilt never completes.
    bool isPong = false;
    /// Tips back and goes once its target is full; otherwise it stays tilted.
    bool resetPosion = false;
    /// The angle it tilts to, in degrees about z.
    float RotateAngle = 0;
    float Delay = 0.5f;
    /// Shown when the tilt completes: mostly the emitter, which plays when it shows.
    Ref<Object> Item;

    /// The angle it stood at when created, which it tips back to.
    float rotationz() const { return rotationz_; }

    void OnComplete();
    void ResetPosition();
    void DisableGameObject();
    void PlayParticle();
    void ChangeItem();

private:
    void onCreated() override;
    void onStarted() override;

    float rotationz_ = 0;
};

/// The emitter of a pouring tool. Each particle that lands in an ingredient fills it a little; once it is filled
/// the step ends. A particle that lands on soap washes a little of it away.
class particleCollision : public Behaviour {
public:
    /// What each particle adds to an ingredient's alpha, and where the ingredient counts as filled.
    static constexpr float kFillPerHit = 0.009f;
    static constexpr float kFilled = 0.7f;
    /// What each particle takes from the soap's alpha, and where the soap is gone.
    static constexpr float kWashPerHit = 0.01f;
    static constexpr float kWashed = 0.01f;

private:
    void onParticleHit(Object& hit) override;
    void fill(Object& ingredient);
    void wash(Object& soap);
};

}  // namespace pipkin::Pasta
