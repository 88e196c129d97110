/*
 * Opens the exit dialog on the back key and holds the game while it is up. Opening plays the
 * dialog's animation and, after a delay, stops the clock and the sound. ExitNo undoes the hold,
 * plays the closing animation and switches the panel off when that is over. The other methods
 * serve buttons and panels that scenes share.
 */
#include "core/dialogs/static_ref.h"

#include <algorithm>

#include "core/dialogs/cake_mode_link.h"
#include "core/kit/global_script.h"
#include "core/kit/sound_switch.h"
#include "monetization/ads_manager.h"
#include "monetization/messages.h"
#include "monetization/video_lock.h"
#include "platform/platform.h"
#include "platform/services/device.h"

namespace pipkin {
namespace {

constexpr float kCakeModeDialogScale = 0.35f;
// The dialog's animation runs on the scaled clock, so the game is held only once it has played.
constexpr float kHoldDelay = 1;
// Longer than the 0.6 seconds of the closing clip, so the panel is not switched off halfway
// through it.
constexpr float kClosingSeconds = 0.8f;

constexpr std::array<std::string_view, 6> kScenesWithoutExitDialog{
    "2 Scene_Shopping", "3 Scene_Cash", "4 Scene_Making", "5 Scene_Shape", "6 Scene_Frying", "7 Scene_Decoration"};

}  // namespace

void StaticRef::onUpdate() {
    // A back press is dropped while another dialog is up or this one is already open.
    if (!input().backPressed || DialogEnable::isDialogEnable || ExitPanel->isActive()) return;
    if (std::ranges::count(kScenesWithoutExitDialog, activeScene().name) == 0) openExitPanel();
}

void StaticRef::openExitPanel() {
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
    ExitPanel->setActive(true);
    exitPanel->object().setScale(CakeModeLink::isRunning() ? kCakeModeDialogScale : kDialogScale);
    exitPanel->restart("SpecialLvlAnim");
    invoke(&StaticRef::holdTheGame, kHoldDelay);
}

void StaticRef::holdTheGame() {
    holdsTheGame = true;
    gameClock().timeScale = 0;
    setMasterVolume(0);
}

void StaticRef::releaseTheGame() {
    // When No is tapped within the first second, the hold is still pending and would otherwise
    // stop the game after the dialog had been answered.
    cancelInvoke(&StaticRef::holdTheGame);
    holdsTheGame = false;
    gameClock().timeScale = 1;
    applySoundSwitch();
}

// A scene switch that was already under way can take the dialog with it.
void StaticRef::onDestroyed() {
    if (holdsTheGame) releaseTheGame();
}

void StaticRef::ExitYes() {
    log::info("Application is Quit.");
    application().quit();
}

void StaticRef::ExitNo() {
    // A second tap on No during the closing animation is ignored.
    if (isInvoking(&StaticRef::closeExitPanel)) return;
    // Comes before the closing clip, which would stand still on a stopped clock.
    releaseTheGame();
    ExitPanel->get<AudioSource>()->play();
    exitPanel->play("specialvlBackAnim");
    invoke(&StaticRef::closeExitPanel, kClosingSeconds);
}

void StaticRef::closeExitPanel() {
    // Repeats the release for a caller that comes here without going through ExitNo; releasing
    // twice does no harm.
    releaseTheGame();
    ExitPanel->setActive(false);
    ClosedGameObj();
}

void StaticRef::ClosedGameObj() {
    if (const auto click = object().get<AudioSource>()) click->play();
}

void StaticRef::WatchVideoSure() {
    ClosedGameObj();
    InilizationRewardedVideo::CheckAndPlay();
}

void StaticRef::ShowStaticAdLoading() {
    if (LoadingPanel) LoadingPanel->setActive(true);
}

void StaticRef::OpenWifiSettingsPanel() {
    device().openWifiScreen(Device::WifiScreen::Settings);
}

void StaticRef::ShowNoVideo() {
    for (int line = 0; line < 2; ++line) log::info("NoVideo : {}", trueOrFalse(NoVideo && NoVideo->isActive()));
}

}  // namespace pipkin
