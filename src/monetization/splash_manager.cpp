/*
 * Runs the splash from the policy step to the hub. SplashManager starts the ad networks and then
 * hands over to its Callback; SplashLoadingDummy, one such callback, fills a bar while listening
 * for the end of an app-open ad. Both endings meet in SceneLoad, whose latch lets just one of them
 * through.
 */
#include "monetization/splash_manager.h"

#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipkin {

void SplashLoadingDummy::OnPolicyAccepted() {
    bar = start(LoadNextLevel());
    if (!AdsManager::Instance) return;
    appOpenListener =
        AdsManager::Instance->OnAppOpenComplete.connect(call(this, &SplashLoadingDummy::HandleAppOpenComplete));
}

Routine SplashLoadingDummy::LoadNextLevel() {
    for (float progress = 0; progress < 1;) {
        // Adds the share of LoadingDuration that this frame took: 0.07 s of 7 s adds 0.01. The
        // last step may pass 1, so the bar's fill is clamped.
        progress += gameClock().delta / LoadingDuration;
        LoadingBar->fillAmount = std::min(progress, 1.0f);
        co_await nextFrame();
    }
    SceneLoad();
}

void SplashLoadingDummy::HandleAppOpenComplete() {
    SceneLoad();
    AdsManager::Instance->OnAppOpenComplete.disconnect(appOpenListener);
}

void SplashLoadingDummy::SceneLoad() {
    // A call turned away by heldBy does not set the latch, so a later one can still load the
    // scene.
    if (OnlyCalledOnce || (heldBy && heldBy->isActiveInTree())) return;
    OnlyCalledOnce = true;
    loadScene("GameSelection");
    bar.stop();
}

void SplashManager::onStarted() {
    AdConstants::AcceptPolicy();
    OnPolicyAccepted();
}

void SplashManager::OnPolicyAccepted() {
    if (const auto ads = AdsManager::Instance) {
        ads->SetAppOpenAutoShow(true);
        ads->Initialize_AdNetworks();
    }
    Callback->OnPolicyAccepted();
}

void SplashManager::Accept() {
    OnPolicyAccepted();
    AdConstants::AcceptPolicy();
    if (PolicyPanel) PolicyPanel->setActive(false);
}

void SplashManager::VisitWebsite() {
    if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

void SplashPolicyPanel::SetListeners(Action onAccept, Action onVisit) {
    m_AcceptBtn->onClick.connect(std::move(onAccept));
    m_PolicyBtn->onClick.connect(std::move(onVisit));
}

void AppOpenStandby::onUpdate() {
    if (!AdsManager::Instance) return;
    timer += kTickSeconds;
    const bool touched = input().pointerWentDown || !input().touches.empty();
    if (!flag || timer <= 1 || !touched) return;
    // The flag is shared by the whole run, so an AppOpenStandby started later switches its object
    // off at once.
    flag = false;
    object().setActive(false);
    AdsManager::Instance->SetAppOpenAutoShow(false);
}

}  // namespace pipkin
