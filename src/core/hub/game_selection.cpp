/*
 * Drives the hub screen from its opening to the load of a chosen mode. Starting up sets the frame
 * rate, the hand and the cards from stored progress and remote settings. There are two ways out:
 * StartTheScene goes behind a closing effect and through the hub's scene switch, while LoadScene
 * waits and loads directly. Both set isLeaving, so whichever comes first wins.
 */
#include "core/hub/game_selection.h"

#include "core/dialogs/static_ref.h"
#include "core/hub/modes.h"
#include "core/kit/sound_switch.h"
#include "core/scene_kit.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "platform/services/device.h"

namespace pipkin {

namespace {

// In the same order as the icons in UpdateGameModeStatus, which pairs them by index.
constexpr std::array kRewardedKeys{"BurgerRewarded", "PastaRewarded", "DonutRewarded", "PancakeRewarded"};

bool isComplete(const HubMode& mode) {
    return prefs().getInt(mode.completeKey) != 0;
}

/// A mode that is not in the scene list has a dimmed card, at which the hand must not point.
bool isWorthSuggesting(const HubMode& mode) {
    // The cheap tests on the stored keys come first, and the scene list is asked last.
    return !mode.completeKey.empty() && !isComplete(mode) && findScene(mode.firstScene);
}

}  // namespace

void GameSelection::report(std::initializer_list<std::string_view> words) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, words);
}

void GameSelection::onCreated() {
    // An object with Donuts set leaves Instance as it is.
    if (!Donuts) Instance = this;
    // Written each time the hub is created, so UpdateGameModeStatus then finds every key at 1.
    for (const char* key : kRewardedKeys) prefs().setInt(key, 1);
}

void GameSelection::onStarted() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
    (*opened)();
    // A mode may have switched the sound by a switch of its own; the hub's holds again here.
    applySoundSwitch();
    report({"_Game_Start_"});
    changeTargetFPSLevel();
    placeTheHand();
    gatherTheCards();
    showSoundFaces();
    showEventPanelOrIntro();
}

void GameSelection::changeTargetFPSLevel() {
    const AdsRemoteSettings& remote = AdsManager::RemoteSettings();
    // The memory test counts only when the second remote switch is on, and exactly 2048 megabytes
    // does not pass it. In all other cases the frame rate is left alone.
    if (remote.isTargetFPS_60_New && (!remote.TargetFPS_2GB_New || device().memoryMegabytes() > 2048)) {
        application().targetFrameRate = 60;
    }
}

void GameSelection::placeTheHand() {
    // Takes the first match, so the order of kHubModes decides which mode is suggested.
    const auto next = std::ranges::find_if(kHubModes, isWorthSuggesting);
    if (next == kHubModes.end()) {
        // True keeps the hand hidden: showHandIndicator shows it only while this flag is false.
        GlobalScript::isSelectionSceneHandIndicator = true;
        return;
    }
    // With no mode completed yet, the flag keeps the value it had.
    if (std::ranges::any_of(kHubModes, isComplete)) GlobalScript::isSelectionSceneHandIndicator = false;
    // Only places the hand; showing it is left to showHandIndicator.
    if (handIndicator) handIndicator->setLocalPosition(next->handPosition);
}

void GameSelection::closeHandIndicator() {
    if (handIndicator) handIndicator->setActive(false);
}

void GameSelection::showHandIndicator() {
    if (handIndicator && !GlobalScript::isSelectionSceneHandIndicator) handIndicator->setActive(true);
}

void GameSelection::StartTheScene(std::string_view sceneName) {
    // The first call reads false and goes on; later calls read true and stop, so a second tap
    // cannot report or load again.
    if (std::exchange(isLeaving, true)) return;
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Complete, "SelectionScene");
    // A scene that starts no mode is not reported here, but it is still loaded.
    const auto mode = std::ranges::find(kHubModes, sceneName, &HubMode::firstScene);
    if (mode != kHubModes.end()) {
        if (!mode->designEvent.empty()) AnalyticsManager::ReportDesignEvent(mode->designEvent);
        report({"Main_Screen_Events", mode->clickWord});
    }
    // LoadScene1 takes no argument, so the name waits here during the delay.
    selectedName = sceneName;
    closeHandIndicator();
    closeEffect->setActive(true);
    invoke(&GameSelection::LoadScene1, kClosingSeconds);
}

void GameSelection::LoadScene1() {
    switchSceneFromHub(selectedName);
}

void GameSelection::LoadScene(std::string_view sceneName) {
    const Ref<Object> pressed = selectedObject();
    // Offline, only the button named "Icecream" may go on. A call with no selected object is not
    // held back either.
    if (!device().isOnline() && pressed && pressed->name != "Icecream") {
        if (StaticRef::instnace) StaticRef::instnace->ShowNoInternet();
        return;
    }
    // The empty name is tested first, so it returns without setting isLeaving and the hub stays
    // usable.
    if (sceneName.empty() || std::exchange(isLeaving, true)) return;
    // No curtain covers this wait, and a card would cheer for a mode that it can no longer start.
    closeHandIndicator();
    main_Canvas->raycaster = false;
    noteDirectLoad(sceneName);
    // The coroutine gets its own string, because the viewed text may be gone before its two
    // seconds are over.
    start(LoadScene23(std::string(sceneName)));
}

void GameSelection::noteDirectLoad(std::string_view sceneName) {
    // Any scene but the burger selection counts as 1, an unknown name included.
    SelectedGame = sceneName == "BurgerSelectionScene" ? 2 : 1;
}

Routine GameSelection::LoadScene23(std::string sceneName) {
    co_await seconds(2);
    // Set for every scene loaded this way, not for one mode alone.
    SetIceCreamPref();
    loadScene(sceneName);
}

void GameSelection::SetIceCreamPref() {
    prefs().setInt("Icecream_firstTime", 1);
}

void GameSelection::WatchvideoToUnlock(std::string_view sceneName) {
    // Stored before the dialog opens, and kept even when there is no dialog to show.
    selctedScene = sceneName;
    if (StaticRef::instnace) StaticRef::instnace->ShowConformationVideo();
}

void GameSelection::UpdateGameModeStatus() {
    const std::array icons{BurgerVideoIcon, PastaVideoIcon, DonutVideoIcon, PancakeVideoIcon};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Icons that are not set are skipped, and an icon is only ever hidden here, never shown
        // again.
        if (icons[i] && prefs().getInt(kRewardedKeys[i]) == 1) icons[i]->setActive(false);
    }
}

void GameSelection::ShowVideoAd() {
    offerInterstitial();
}

void GameSelection::CLICK_SOUND_FUN() {
    playClick();
}

}  // namespace pipkin
