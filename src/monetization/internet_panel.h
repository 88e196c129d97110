#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Decides when to check the connection, and opens or closes the no-internet panel.
class InternetPanelManager : public Behaviour {
public:
    enum class PopupStatus { NeverShow, OnUpdateLoop, OnSceneChange };

    PopupStatus Visibility = PopupStatus::OnSceneChange;
    /// Builds a panel as a root object.
    std::function<Object&()> panelTemplate;
    Ref<Object> Panel;

    void Initialize();
    void ActiveSceneChanged();
    /// Closes the panel when online; opens it when offline, if the remote settings allow.
    void Hide(bool internetStatus);

private:
    void onEnabled() override;
    void onDisabled() override;

    int sceneListener = 0;
};

/// Checks the connection once a real second and reports changes.
class CheckInternetOverTime : public Behaviour {
public:
    void SetCallback(std::function<void(bool)> onStatusChange) { statusChanged = std::move(onStatusChange); }

private:
    void onUpdate() override;

    std::function<void(bool)> statusChanged;
    float timer = -1;
    bool status = true;
};

/// The panel itself: it holds the game and hides the banners for as long as it exists.
class NoInternetPanel : public Behaviour {
public:
    bool PauseTimeScale = true;
    bool MuteAudioListner = true;
    Ref<Object> panel;

    void Panel_RetryBtn();
    void PauseBackground(bool value);
    void ShowToast();
    /// False when the device has no Wi-Fi picker.
    bool OpenWifiSettings();

private:
    void onStarted() override;
    void onDestroyed() override;
};

}  // namespace pipkin
