#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/graphics.h"

// Small behaviours that the cake mode's scenes place on their objects and configure there.

namespace pipkin {

/// Jiggles its object about where it stood, for a while.
class ShakeCamera : public Behaviour {
public:
    /// The one created last.
    static inline Ref<ShakeCamera> instance;
    float shakeTime = 0;
    float shakeIntensity = 0;

    /// A new shake replaces one that is running, and starts from where the object stands now.
    void OnShakeCamera(float time, float strength);

private:
    void onCreated() override { instance = *this; }
    Routine shake();
    TaskHandle running_;
};

/// Beats like a heart: a quick swell, a slow ease back, a rest, for as long as it lives.
class HeartBeatAnimationEffect : public Behaviour {
public:
    float intensity = 1.1f;
    float animSpeed = 1;

private:
    void onCreated() override;
    void onUpdate() override;
    Routine pulse();
    void scaleTo(float smoothed);

    bool animationFlag = false;
    float startScaleX = 1, startScaleY = 1, endScaleX = 1, endScaleY = 1;
};

/// Sets its button's scale back to 1 on the first click, and not again until `ShowComplete`.
class PlayButtonAnimation : public Behaviour {
public:
    void PlayAnim();
    void ShowComplete();

private:
    void onStarted() override;
    bool _isScaleBack = false;
};

/// Picks an index at random, each as likely as its weight.
class Probability : public Behaviour {
public:
    static inline Ref<Probability> Instance;
    std::vector<float> probability;

    int GetRandomFruit() const;
    /// The pick for a draw from 0 to 1: the first index whose running total reaches it, or 0 when none does.
    int pickFor(float draw) const;
    void MakeCumulative();

private:
    void onCreated() override;
    void onStarted() override { MakeCumulative(); }
    std::vector<float> cumulative;
};

/// Shows the medium rectangle while its object is enabled.
class ShowMrecBanner : public Behaviour {
private:
    void onEnabled() override;
    void onDisabled() override;
};

/// Marks where the banner lies; it does nothing.
class ShowBanner : public Behaviour {};

/// Opens a scene by name when its button is clicked.
class BackToMainMenu : public Behaviour {
public:
    std::string sceneName;
    void OnButtonClick() const;
};

}  // namespace pipkin
