#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

class Button;
class SpriteRenderer;

/// What the splash goes on to once the privacy policy counts as accepted.
class SplashCallback : public Behaviour {
public:
    virtual void OnPolicyAccepted() = 0;
};

/// Fills the loading bar and opens the hub, once: when the bar is full or an app-open ad closes.
class SplashLoadingDummy : public SplashCallback {
public:
    Ref<SpriteRenderer> LoadingBar;
    float LoadingDuration = 7;
    /// While this is active the splash is not left: the age gate leads on by itself.
    Ref<Object> heldBy;

    void OnPolicyAccepted() override;
    void HandleAppOpenComplete();
    void SceneLoad();

private:
    Routine LoadNextLevel();

    bool OnlyCalledOnce = false;
    TaskHandle bar;
    int appOpenListener = 0;
};

/// Records the privacy policy as accepted, then starts the ad layer and the loading bar.
class SplashManager : public Behaviour {
public:
    Ref<SplashCallback> Callback;
    Ref<Object> PolicyPanel;

    void OnPolicyAccepted();
    // For the buttons of a policy panel.
    void Accept();
    void VisitWebsite();

private:
    void onStarted() override;
};

/// A policy panel's two buttons.
class SplashPolicyPanel : public Behaviour {
public:
    Ref<Button> m_AcceptBtn, m_PolicyBtn;

    void SetListeners(Action onAccept, Action onVisit);
};

/// Stops an app-open ad from opening by itself once the child has begun to touch the screen.
class AppOpenStandby : public Behaviour {
    void onStarted() override { object().setActive(flag); }
    void onUpdate() override;

    static inline PerRun<bool> flag{true};
    float timer = 0;
};

}  // namespace pipkin
