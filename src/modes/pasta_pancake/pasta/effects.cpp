#include "modes/pasta_pancake/pasta/effects.h"

#include <algorithm>

#include "monetization/ads_manager.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace pipkin::Pasta {

constexpr float kToggleRestSeconds = 0.3f;

void MoveToFro::onStarted() {
    motion(*this).localMove(object().localPosition() + DistanceToCover, time).ease(Ease::InOutExpo).pingPong();
}

void shake1::onStarted() {
    tween(*this).shakePosition({kAmount, 0}, kSeconds);
}

void ScalePingPong::onCreated() {
    const Tween breath = motion(*this)
                             .scale(MinScale, time)
                             .ease(Ease::InOutBack)
                             .delay(rng().between(std::min(Delaý.x, Delaý.y), std::max(Delaý.x, Delaý.y)));
    if (PingPoing) breath.pingPong();
}

void ToggleSprites::OnClickSpriteOnOff() {
    if (const auto picture = object().get<SpriteRenderer>()) picture->setEnabled(!picture->enabled());
}

void ToggleSprites::onEnabled() {
    if (onOffRandomly) toggleAfterTime = rng().between(minRange, maxRange);
    if (!OnOffOnClick && !spritesToToggle.empty()) flicking_ = start(flick());
}

Routine ToggleSprites::flick() {
    // An image is a sprite renderer too, so this finds either.
    const Ref<SpriteRenderer> picture = object().get<SpriteRenderer>();
    if (!picture) co_return;
    for (;;) {
        // The last picture is the resting one: the draw stops short of it.
        const int resting = int(spritesToToggle.size()) - 1;
        picture->sprite = spritesToToggle[std::size_t(rng().below(0, resting))];
        co_await seconds(toggleAfterTime);
        co_await seconds(kToggleRestSeconds);
    }
}

void NormalizePosition1::onEnabled() {
    // A run left over from an earlier enabling would fight this one.
    run_.stop();
    run_ = start(scroll());
}

Routine NormalizePosition1::scroll() {
    const Ref<ScrollView> view = object().get<ScrollView>();
    if (!view) co_return;
    const auto place = [&view](float at) {
        if (view) view->setNormalizedPosition({view->normalizedPosition().x, at});
    };
    // The run is counted here, not read back from the strip, which a short strip holds at an end: each leg stops
    // on reaching or passing its end.
    float at = 0;
    place(at);
    co_await seconds(kPauseSeconds);
    while (at > 0) {
        co_await seconds(kStepSeconds);
        at = std::max(at - kStep, 0.0f);
        place(at);
    }
    co_await seconds(kPauseSeconds);
    while (at < 1) {
        co_await seconds(kStepSeconds);
        at = std::min(at + kStep, 1.0f);
        place(at);
        log::info("Changing");
    }
}

void FalseObject1::showOther(bool shown) const {
    if (!falseMe && cp) cp->setActive(shown);
}

void PlaySound::PlayAudio(pipkin::Sound clip) {
    if (!clip || !Sound) return;
    Sound->clip = clip;
    Sound->play();
}

void ParticlesController::PlayTaskCompleted() {
    if (taskDone) taskDone->setActive(true);
}

void ParticlesController::PlayButtonCompleted() {
    if (!clickPartilces || clickPartilces->childCount() == 0) return;
    clickPartilces->child(rng().below(0, clickPartilces->childCount())).setActive(true);
}

void ParticlesController::SelectDress() {
    if (clickdress) clickdress->setActive(true);
}

void ParticlesController::PlayLevelCompleted(float delay) {
    start(showLevelComplete(delay));
}

Routine ParticlesController::showLevelComplete(float delay) {
    co_await seconds(delay);
    if (levelComplete) levelComplete->setActive(true);
}

void BannerHideShow1::onEnabled() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

}  // namespace pipkin::Pasta
