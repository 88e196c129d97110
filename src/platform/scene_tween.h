#pragma once

#include "platform/component.h"
#include "platform/tween.h"

namespace pipkin {

/// A tween that a builder sets up on an object, to be played when its step comes:
///
///     auto& slide = lid.add<SceneTween>();
///     slide.kind = SceneTween::Kind::Move;
///     slide.to = {0, -2};
///     slide.playOnStart = false;
///
/// It advances only while it is live: disabling it, or its object, holds it where it is, and enabling it again goes
/// on from there. With `playOnStart` it begins the first time it is live; otherwise it waits for `play`.
class SceneTween : public Component {
public:
    /// Moves go by the anchored position, as a builder's `at` places things; punches flick by `to` and spring back.
    enum class Kind : std::uint8_t { Move, Scale, Rotate, Fade, PunchPosition, PunchScale, PunchRotation };

    Kind kind = Kind::Move;
    /// A position or a scale; its x alone for an angle (degrees about z) or an alpha.
    Vec2 to{0};
    /// Takes `to` as an offset from where the object stands when the tween begins.
    bool relative = false;
    float seconds = 1;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    Loop loop = Loop::None;
    /// How many passes with a loop; each way of a ping-pong counts as one.
    int loops = kForever;
    bool playOnStart = true;
    /// Runs each time the tween reaches its end.
    Action finished;

    /// Begins the tween if it has not begun, or goes on with a held one. A finished tween stays finished.
    void play();
    /// Holds it where it is, until `play`.
    void hold();
    /// Puts the object back as it stood when the tween first began, and begins again, delay and all.
    void restart();
    bool playing() const;
    bool hasFinished() const { return done_; }

private:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    void begin();
    Tween started();

    Tween tween_;
    /// The value of what it tweens, as it was when the tween first began.
    Channels start_{0};
    bool begun_ = false;
    bool held_ = false;
    bool done_ = false;
};

}  // namespace pipkin
