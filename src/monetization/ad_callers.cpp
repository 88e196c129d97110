/*
 * Calls the ad facade, or only writes to the log, when an object is enabled, started or disabled.
 * The local helpers test `AdsManager::Instance` first, so these parts also run in a scene without
 * it. BiggBanner and bannerHideShow can show the rectangle after a delay, so when disabled they
 * cancel the pending call before hiding it. The PerRun counters and flags are shared by all
 * objects of a class, which is why the first ones of a run behave differently from later ones.
 */
#include "monetization/ad_callers.h"

#include <algorithm>

#include "core/kit/utility.h"
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_values.h"
#include "monetization/idle_countdown.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

constexpr float kOverlaySeconds = 3.5f;

// clang-format off
constexpr std::array<std::string_view, 12> kScenesThatHideTheRectangleFirst{
    "Scene2", "Scene4", "PotatoCuttingForFriesScene", "FriesDecorationScene", "BurgerPattyFryingScene",
    "DrinkMakingForBurgerScene", "20 PastaShape", "22 PastaEating", "4 Scene_Making", "6 Scene_Frying", "13 Boil",
    "15 Fries"};
// clang-format on

void showRectangle() {
    if (AdsManager::Instance) AdsManager::Instance->ShowMREC();
}

void hideRectangle() {
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
}

void hideBanner() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

bool isOnlineWithLinks() {
    return AdConstants::InternetAvailable() && AdsValues::_instance;
}

void logInterstitialCall(const std::string& caller) {
    log::info("AdCall : {}", caller);
    log::info("show Ints : {} SceneName : {}", caller, activeScene().name);
}

}  // namespace

void AdsClick::onUpdate() {
    if (Utility::isClicked_2D(*this)) sendMessage(TragetObject, {SendMessageToTraget});
}

void BiggBanner::onEnabled() {
    if (oneTime) {
        log::info("Commmm : {}", name());
        // The count is shared by all panels with `oneTime` set: the openings that make it 1 and 2
        // switch their object off, and the one that makes it 3 goes on to the rectangle.
        if (++*stTime <= 2) {
            log::info("Commmm again : {}", name());
            return object().setActive(false);
        }
    }
    log::info("BiggBanner: {}", name());
    ispresistant ? invoke(&BiggBanner::ShowBigBanner, 0.5f) : ShowBigBanner();
}

void BiggBanner::onDisabled() {
    log::info("BiggBanner: {}", name());
    // Otherwise a panel that closes early would leave the rectangle on screen for good.
    cancelInvoke();
    hideRectangle();
}

void BiggBanner::ShowBigBanner() {
    showRectangle();
    hideBanner();
}

void bannerHideShow::onEnabled() {
    hideBanner();
    // Names must match exactly. Elsewhere a rectangle that is already up stays up during the
    // one-second wait.
    if (std::ranges::count(kScenesThatHideTheRectangleFirst, activeScene().name) > 0) hideRectangle();
    invoke(&bannerHideShow::ShowBigBanner, 1);
}

void bannerHideShow::onDisabled() {
    cancelInvoke();
    hideRectangle();
}

void bannerHideShow::ShowBigBanner() {
    showRectangle();
}

void InterstialAdCaller::onStarted() {
    // The exchange yields 0 for the first caller of the run only, so that one loses its preference
    // and logs nothing; later callers get 1 and keep theirs.
    if (std::exchange(*secondtime2, 1) == 0) preference = Adspref::none;
    if (preference == Adspref::ShowAds && isOnlineWithLinks()) logInterstitialCall(name());
}

void SimpleAdCall::onEnabled() {
    if (isOnlineWithLinks()) log::info("AdCall : {}", name());
}

void ShowInterstitial::onEnabled() {
    if (!AdsManager::Instance || !AdConstants::InternetAvailable()) return;
    logInterstitialCall(name());
    offerInterstitial();
}

void ShowInterstitial::onUpdate() {
    log::info("Ad on gameobject {}", name());
}

void ShowAdmobStaticAd::onStarted() {
    offerInterstitial();
}

void showInterstitialNadrel::onEnabled() {
    noteTaskComplete();
}

void showCounterAdOnDisable::onDisabled() {
    log::info("Obj disabled");
    noteTaskComplete();
}

void loadingScene::onEnabled() {
    // The first overlay of a run reads true and schedules nothing. Later ones show the rectangle
    // after 2 or 1.5 seconds; both must stay below kOverlaySeconds, or it would appear after the
    // timed close has hidden it.
    if (!std::exchange(*isFirstTime, false)) after(ShowStaticAd ? 2 : 1.5f, showRectangle);
    if (Crosspormotion) {
        if (Logo) Logo->setActive(true);
        Crosspormotion->setActive(false);
    }
    invoke(&loadingScene::wait_fun, kOverlaySeconds);
}

void loadingScene::wait_fun() {
    TapToCountinue();
    if (Loading) Loading->setActive(false);
}

void loadingScene::TapToCountinue() {
    // With `pastaScene` the loop climbs until an object has no parent, so for root > panel >
    // overlay it is the root that goes off.
    Object* overlay = &object();
    while (pastaScene && overlay->parent()) overlay = overlay->parent();
    overlay->setActive(false);
}

void loadingScene::onDisabled() {
    log::info("naam batao {}", name());
    // Done here rather than in `wait_fun`, so that a tap and the timer both lead to the gameplay.
    if (Gameplay) Gameplay->setActive(true);
    hideRectangle();
}

void ShowBannerQV::onCreated() {
    if (instance) return instance->destroy();
    instance = this;
    object().keepAcrossScenes();
}

}  // namespace pipkin
