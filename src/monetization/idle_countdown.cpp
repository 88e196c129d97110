/*
 * Turns a stretch without touches into a short countdown that ends in the offer of an
 * interstitial. The watchdog's frame update adds up the time and activates the panel, and
 * activation starts the panel's coroutine. When the count is over, the panel calls back into
 * resetInGameValues, so the idle time starts again from zero. A touch takes the other way out,
 * through slideOut, and ends in the same reset.
 */
#include "monetization/idle_countdown.h"

#include "core/kit/global_script.h"
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

Tween slideTo(Target part, float y) {
    constexpr float kSlideSeconds = 0.15f;
    // Two tweens on one part would both write its y, so the earlier one is stopped first. This
    // happens when a touch comes while the panel is still sliding in.
    tween(part).kill();
    return tween(part).anchorMoveY(y, kSlideSeconds).ease(Ease::Linear);
}

bool idleAdsAreOn() {
    return AdsManager::RemoteSettings().isEnableIdleAds == 1;
}

}  // namespace

void inGameAd::onEnabled() {
    // A count left over from an earlier activation would go on switching digits beside the new
    // one.
    stopTimerCoroutine();
    slideTo(AdObj, kShownY);
    countdown = start(startTimer());
}

Routine inGameAd::startTimer() {
    // The digits last 1, 1 and 0.5 seconds, so the ad is offered 2.5 seconds after the panel is
    // enabled, and the panel hides a second after that.
    showDigit(three_Obj);
    co_await seconds(1);
    showDigit(two_Obj);
    co_await seconds(1);
    showDigit(one_Obj);
    co_await seconds(0.5f);
    showAdWithDelay();
}

void inGameAd::showDigit(const Ref<Object>& digit) {
    for (const auto& each : {three_Obj, two_Obj, one_Obj}) each->setActive(each == digit);
}

void inGameAd::showAdWithDelay() {
    if (AdsManager::Instance) GlobalScript::isInGame = true;
    offerInterstitial();
    invoke(&inGameAd::disableCounter, 1);
}

void inGameAd::disableCounter() {
    stopTimerCoroutine();
    if (throughOutAdCounter::instance) throughOutAdCounter::instance->resetInGameValues();
    // The part is put back at its hidden height without a tween, so that the next activation has a
    // distance to slide: from 160 to -25.
    AdObj->setAnchoredPosition({AdObj->anchoredPosition().x, kHiddenY});
    mainObject->setActive(false);
}

void throughOutAdCounter::onCreated() {
    if (!instance) instance = this;
}

void throughOutAdCounter::onUpdate() {
    if (idleAdsAreOn()) {
        t += gameClock().delta;
        const bool idle = t > float(AdsManager::RemoteSettings().IdleAdsTimerThreshold);
        // The flag lets one idle stretch call showIdleCounter once, not on every frame past the
        // threshold. It is set even when that call returns early for lack of a connection, so the
        // next attempt needs a reset and another full wait.
        if (idle && !std::exchange(isidleCounter, true)) showIdleCounter();
    }
    if (!input().pointerWentDown) return;
    // This test must come before the reset, which clears ShowAd_inGame.
    if (mainObject->isActive() && AdsManager::ShowAd_inGame) slideOut();
    resetInGameValues();
}

void throughOutAdCounter::showIdleCounter() {
    if (!AdConstants::InternetAvailable() || !idleAdsAreOn()) return;
    AdsManager::ShowAd_inGame = true;
    mainObject->setActive(true);
    slideTo(counterObject, inGameAd::kShownY);
}

void throughOutAdCounter::slideOut() {
    inGameAdObj->stopTimerCoroutine();
    // Deactivating waits for the end of the slide; done at once, it would make the panel vanish
    // instead of moving out.
    slideTo(counterObject, inGameAd::kHiddenY).then(call(mainObject, &Object::setActive, false));
}

void throughOutAdCounter::resetInGameValues() {
    isidleCounter = false;
    t = 0;
    AdsManager::ShowAd_inGame = false;
}

void throughOutAdCounter::call_hide_big_banner() {
    invoke(&throughOutAdCounter::hideBigBanner, 1);
}

void throughOutAdCounter::hideBigBanner() {
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
}

}  // namespace pipkin
