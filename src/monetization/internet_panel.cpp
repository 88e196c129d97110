/*
 * Opens a blocking panel when the connection is lost and closes it when the connection is back.
 * Depending on Visibility, the manager is driven by scene changes or by a polling component that
 * it adds to its own object, and both lead to Hide, which owns the decision. The panel pauses the
 * game and hides the banners when it starts and undoes both when it is destroyed, so closing it
 * means destroying it.
 */
#include "monetization/internet_panel.h"

#include "core/dialogs/cake_mode_link.h"
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "monetization/messages.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/scene.h"
#include "platform/services/device.h"

namespace pipkin {
namespace {

void reportPopup(std::string_view what) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", what});
}

}  // namespace

void InternetPanelManager::onEnabled() {
    if (Visibility != PopupStatus::OnSceneChange) return;
    sceneListener = activeSceneChanged().connect(call(this, &InternetPanelManager::ActiveSceneChanged));
}

void InternetPanelManager::onDisabled() {
    activeSceneChanged().disconnect(sceneListener);
}

void InternetPanelManager::Initialize() {
    if (Visibility != PopupStatus::OnUpdateLoop) return;
    // The poller calls back only on a change of status, so Hide is not run at every check.
    object().add<CheckInternetOverTime>().SetCallback([self = Ref(this)](bool online) { self->Hide(online); });
}

void InternetPanelManager::ActiveSceneChanged() {
    Hide(AdConstants::InternetAvailable());
}

void InternetPanelManager::Hide(bool internetStatus) {
    if (internetStatus) {
        // Panel is cleared before the object is destroyed, so the manager no longer refers to it
        // while it goes away. An online report with no panel open does nothing.
        if (Panel) std::exchange(Panel, nullptr)->destroy();
    } else if (!Panel && AdsManager::RemoteSettings().ShowInternetPopup) {
        // The test for an open panel above keeps repeated offline reports from stacking panels,
        // each of which would pause the game and report "Show".
        Panel = panelTemplate();
        Panel->keepAcrossScenes();
    }
}

void CheckInternetOverTime::onUpdate() {
    // A fixed step is added rather than the game clock's delta, because the panel sets the time
    // scale to 0 and scaled time would then never reach the next check. The timer starts at -1, so
    // the first check comes after just over 2 seconds of ticks and later ones after just over 1.
    timer += kTickSeconds;
    if (timer <= 1) return;
    timer = 0;
    const bool online = AdConstants::InternetAvailable();
    // The status starts as online, so a first check that finds a connection is silent and one that
    // finds none is reported.
    if (std::exchange(status, online) != online && statusChanged) statusChanged(online);
}

void NoInternetPanel::onStarted() {
    PauseBackground(true);
    if (AdsManager::Instance) AdsManager::Instance->HideAllBanners();
    reportPopup("Show");
    const bool inCakeMode = CakeModeLink::isRunning();
    panel->setLocalPosition({0, inCakeMode ? 70 : 76.5f});
    panel->setScale(inCakeMode ? 0.45f : 1);
}

void NoInternetPanel::onDestroyed() {
    // The panel outlives scenes, so this is the end of the run.
    if (isSceneUnloading()) return;
    PauseBackground(false);
    if (AdsManager::Instance) AdsManager::Instance->ResumeAllBanners();
    reportPopup("Hide");
}

void NoInternetPanel::PauseBackground(bool value) {
    if (PauseTimeScale) gameClock().timeScale = value ? 0 : 1;
    if (MuteAudioListner) setAudioPaused(value);
}

// Closing goes through the manager, so that its Panel reference is cleared along with the object.
// While still offline, the panel stays and the user gets a hint instead.
void NoInternetPanel::Panel_RetryBtn() {
    if (!AdConstants::InternetAvailable()) return ShowToast();
    AdsManager::Instance->InternetPanel->Hide(true);
}

// A device set to English gets the toast at once. Any other language is sent to the Wi-Fi picker
// and sees the toast only if the picker cannot be opened.
void NoInternetPanel::ShowToast() {
    // The toast is in English only.
    if (device().language() == "English" || !OpenWifiSettings()) MobileToast::Show("No Internet Connection!", false);
}

bool NoInternetPanel::OpenWifiSettings() {
    return device().openWifiScreen(Device::WifiScreen::Picker);
}

}  // namespace pipkin
