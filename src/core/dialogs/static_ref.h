#pragma once

#include "platform/behaviour.h"

namespace pipkin {

class Animator;

/// Holds a scene's shared panels, and turns the back key into the exit dialog.
class StaticRef : public Behaviour {
public:
    static constexpr float kDialogScale = 0.62f;
    static inline Ref<StaticRef> instnace;

    /// Only some scenes have these two.
    Ref<Object> NoVideo, LoadingPanel;
    Ref<Object> VideoConformiation;
    Ref<Object> ExitPanel;
    Ref<Animator> exitPanel;

    /// False, too, in a scene that has no holder. Touch handlers ask this first.
    static bool isExitPanelOpen() { return instnace && instnace->ExitPanel->isActive(); }

    void ExitYes();
    void ExitNo();
    void closeExitPanel();
    /// Plays the holder's click sound, if it has one.
    void ClosedGameObj();

    void ShowConformationVideo() { VideoConformiation->setActive(true); }
    void WatchVideoSure();
    void ShowStaticAdLoading();
    void OpenWifiSettingsPanel();
    void ShowNoInternet() {}
    void ShowNoVideo();

private:
    void onStarted() override { instnace = this; }
    void onUpdate() override;
    void onDestroyed() override;

    void openExitPanel();
    void holdTheGame();
    void releaseTheGame();

    bool holdsTheGame = false;
};

}  // namespace pipkin
