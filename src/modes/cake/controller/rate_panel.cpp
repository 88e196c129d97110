/*
 * Runs the rate panel from offer to closing. An offer is first recorded in the prefs, then the
 * panel opens with its stars reset; a chosen star lights the row up to it and closes the panel
 * after a moment, while RateusClose() closes it at once. CallingRateOnlyOnce and
 * ShowRateUsPanalTrue carry the state between these calls.
 */
#include <string>

#include "modes/cake/controller/game_controller.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "platform/prefs.h"

namespace pipkin {

namespace {
constexpr float kStarSeconds = 0.15f;
constexpr float kCloseSeconds = 0.5f;
}  // namespace

void GameController::showRateus() {
    if (prefs().getInt(cakeKeys::kRateOffered, 0) != 0) return;
    // Stored before the panel opens, so an offer left unanswered still counts as made on the next
    // run.
    prefs().setInt(cakeKeys::kRateOffered, 1);
    CallingRateOnlyOnce = false;
    showRateUsPanal();
}

void GameController::showRateUsPanal() {
    for (const Ref<Animator>& star : Anim) {
        if (!star) continue;
        star->rebind();
        star->setEnabled(false);
        star->object().setScale(0);
    }
    // The home screen waits while the flag is up, so the panel must be there for the child to close it.
    if (RateUsPanal) RateUsPanal->setActive(true);
    ShowRateUsPanalTrue = true;
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
    if (popupCloseSound) playSound(popupCloseSound, 0.75f);
}

void GameController::ShowRateGameFun(int callingintux) {
    if (CallingRateOnlyOnce) return;
    playClick();
    // Further taps return above until showRateus() clears this, so one offer lights one row.
    CallingRateOnlyOnce = true;
    start(lightStars(callingintux));
}

Routine GameController::lightStars(int last) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Rate_" + std::to_string(last)});
    auto light = [this](int star) {
        if (star < int(Anim.size()) && Anim[star]) Anim[star]->setEnabled(true);
    };
    light(0);
    // Stars count from 0: with last = 2, star 0 lights at once, star 1 at 0.15 s, star 2 at 0.30
    // s, and the panel closes at 0.95 s.
    for (int star = 1; star <= last; ++star) {
        co_await seconds(kStarSeconds);
        playClick();
        light(star);
    }
    co_await seconds(kStarSeconds);
    playClick();
    co_await seconds(kCloseSeconds);
    ShowRateUsPanalTrue = false;
    if (RateUsPanal) RateUsPanal->setActive(false);
}

void GameController::RateusClose() {
    playClick();
    if (RateUsPanal) RateUsPanal->setActive(false);
    ShowRateUsPanalTrue = false;
}

void GameController::playClick() const {
    if (clickSound) playSound(clickSound, SfxSoundLevel);
}

}  // namespace pipkin
