#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ui.h"

// Small behaviours that the pasta scenes place on their objects for motion, looks, sound and panel upkeep.

namespace pipkin::Pasta {

/// Glides by `DistanceToCover` and back, for ever.
class MoveToFro : public Behaviour {
public:
    Vec2 DistanceToCover{0};
    /// One way, in seconds.
    float time = 1;

private:
    void onStarted() override;
};

/// Shakes sideways for a while when it starts: the bowl at work under the mixer.
class shake1 : public Behaviour {
public:
    static constexpr float kAmount = 0.2f;
    static constexpr float kSeconds = 2;

private:
    void onStarted() override;
};

/// Breathes: shrinks to `MinScale` after a random pause, and with `PingPoing` grows back, again and again.
class ScalePingPong : public Behaviour {
public:
    Vec2 MinScale{0.9f};
    /// The pause is drawn between its x and its y, so that neighbours do not breathe together.
    Vec2 Delaý{0.4f, 0.6f};
    bool PingPoing = true;
    /// One way, in seconds.
    float time = 0.8f;

private:
    void onCreated() override;
};

/// Flicks between pictures by itself (a blink, a flame), or shows and hides its picture on a tap.
class ToggleSprites : public Behaviour {
public:
    float toggleAfterTime = 1;
    /// The last picture is the resting one and is never drawn.
    std::vector<Art> spritesToToggle;
    /// Draws `toggleAfterTime` between `minRange` and `maxRange` each time it is enabled.
    bool onOffRandomly = false;
    float minRange = 0.2f, maxRange = 0.8f;
    /// Waits for `OnClickSpriteOnOff` instead of flicking.
    bool OnOffOnClick = false;

    void OnClickSpriteOnOff();

private:
    void onEnabled() override;
    // A routine outlives a disabled behaviour, so each enabling starts the flicking afresh.
    void onDisabled() override { flicking_.stop(); }
    Routine flick();

    TaskHandle flicking_;
};

/// Shows that a strip of choices scrolls: each time it is enabled it runs from the bottom to the top once.
class NormalizePosition1 : public Behaviour {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kPauseSeconds = 0.2f;

    /// Whether a run is going on.
    bool scrolling() const { return run_.running(); }

private:
    void onEnabled() override;
    Routine scroll();

    TaskHandle run_;
};

/// Puts its panel back at the size it was made at whenever it is switched off, so that a panel shrunk or grown by
/// a tween opens at its own size next time.
class OnDisbaleSetPanel : public Behaviour {
public:
    Vec3 scale{1};

private:
    void onCreated() override { scale = object().local.scale; }
    void onDisabled() override { object().local.scale = scale; }
};

/// Hides `cp` while it is enabled, and shows it again when it is disabled; with `falseMe`, leaves it alone.
class FalseObject1 : public Behaviour {
public:
    bool falseMe = false;
    Ref<Object> cp;

private:
    void onEnabled() override { showOther(false); }
    void onDisabled() override { showOther(true); }
    void showOther(bool shown) const;
};

/// Plays a clip that a button or a clip's event hands it on its object's audio source.
class PlaySound : public Behaviour {
public:
    /// Its own, found when it is created.
    Ref<AudioSource> Sound;

    /// A missing clip leaves the source as it was.
    void PlayAudio(pipkin::Sound clip);

private:
    void onCreated() override { Sound = object().get<AudioSource>(); }
};

/// Shows the scene's celebration pieces: a task done, a tap, a chosen dress, the level complete.
class ParticlesController : public Behaviour {
public:
    static inline Ref<ParticlesController> instance;

    Ref<Object> taskDone, clickPartilces, clickdress, levelComplete;

    void PlayTaskCompleted();
    /// One child of `clickPartilces`, drawn at random.
    void PlayButtonCompleted();
    void SelectDress();
    void PlayLevelCompleted(float delay);

private:
    void onCreated() override { instance = *this; }
    Routine showLevelComplete(float delay);
};

/// Hides the banner each time it is enabled, over a panel that the banner would cover.
class BannerHideShow1 : public Behaviour {
    void onEnabled() override;
};

}  // namespace pipkin::Pasta
