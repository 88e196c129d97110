/*
 * Gives scene objects small independent effects: a shake, a heartbeat, a scale reset on click, a
 * weighted random pick, a banner tied to being enabled, and a jump to a scene. The shake and the
 * heartbeat run as routines that advance by the frame's delta, so their length does not depend on
 * the frame rate. The pick works on running totals, which must be rebuilt with MakeCumulative()
 * whenever the weights change.
 */
#include "modes/cake/effects/small_effects.h"

#include <algorithm>

#include "modes/cake/controller/game_controller.h"
#include "monetization/ads_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipkin {
namespace {

/// Eases in and out: 3t² − 2t³.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is 0 at both ends, so a movement starts and stops gently: 0.25 gives about 0.16,
    // and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

}  // namespace

void ShakeCamera::OnShakeCamera(float time, float strength) {
    shakeTime = time;
    shakeIntensity = strength;
    running_.stop();
    running_ = start(shake());
}

Routine ShakeCamera::shake() {
    const Vec3 rest = object().local.position;
    while (shakeTime > 0) {
        // A point inside the unit ball.
        Vec3 offset;
        // Draws from the surrounding cube until a point falls inside the ball; about half do. The
        // object thus strays at most shakeIntensity from its rest, in no favoured direction.
        do {
            offset = {rng().between(-1, 1), rng().between(-1, 1), rng().between(-1, 1)};
        } while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1);
        object().local.position = rest + offset * shakeIntensity;
        shakeTime -= gameClock().delta;
        co_await nextFrame();
    }
    object().local.position = rest;
}

void HeartBeatAnimationEffect::onCreated() {
    startScaleX = object().local.scale.x;
    startScaleY = object().local.scale.y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
    animationFlag = true;
}

void HeartBeatAnimationEffect::onUpdate() {
    // The flag is taken down as it is read, so the endless pulse() starts once and not on every
    // frame.
    if (!std::exchange(animationFlag, false)) return;
    start(pulse());
}

void HeartBeatAnimationEffect::scaleTo(float smoothed) {
    object().local.scale.x = startScaleX + (endScaleX - startScaleX) * smoothed;
    object().local.scale.y = startScaleY + (endScaleY - startScaleY) * smoothed;
}

Routine HeartBeatAnimationEffect::pulse() {
    // One routine beats for as long as the object lives: starting a new one for every beat would allocate while the
    // scene waits.
    for (;;) {
        co_await seconds(0.1f);
        // At animSpeed 1 the swell takes about 0.18 s and the way back 0.5 s; with the two waits a
        // beat lasts near 1.8 s.
        for (float t = 0; t <= 1; t += animSpeed * 5.5f * gameClock().delta) {
            scaleTo(smooth(t));
            co_await nextFrame();
        }
        // The loop leaves once t passes 1, so its last frame falls short of full size; this sets
        // it exactly.
        scaleTo(1);
        for (float t = 0; t <= 1; t += animSpeed * 2 * gameClock().delta) {
            scaleTo(1 - smooth(t));
            co_await nextFrame();
        }
        scaleTo(0);
        co_await seconds(1);
    }
}

void PlayButtonAnimation::onStarted() {
    object().get<Button>()->onClick.connect(call(this, &PlayButtonAnimation::PlayAnim));
}

void PlayButtonAnimation::PlayAnim() {
    if (_isScaleBack) return;
    _isScaleBack = true;
    object().local.scale = {1, 1, 1};
}

void PlayButtonAnimation::ShowComplete() {
    object().local.scale = {1, 1, 1};
    _isScaleBack = false;
}

void Probability::onCreated() {
    Instance = *this;
    MakeCumulative();
}

void Probability::MakeCumulative() {
    // Runs at creation and again at start, so the old totals must go or the list would double.
    cumulative.clear();
    float total = 0;
    for (const float weight : probability) cumulative.push_back(total += weight);
    if (total > 1) log::warning("Probabilities exceed 100%");
}

int Probability::GetRandomFruit() const {
    // Both ends included, so that a last weight that brings the total to exactly 1 can be drawn.
    return pickFor(std::min(1.0f, rng().between(0, 1.0000001f)));
}

int Probability::pickFor(float draw) const {
    // Weights 0.2, 0.3, 0.5 give totals 0.2, 0.5, 1.0, so a draw of 0.35 picks index 1. If the
    // weights add up to less than 1, the draws left over fall to index 0.
    const auto found = std::ranges::find_if(cumulative, [draw](float total) { return draw <= total; });
    return found == cumulative.end() ? 0 : int(found - cumulative.begin());
}

void ShowMrecBanner::onEnabled() {
    GameController::ShowPanalActive = true;
    if (AdsManager::Instance) AdsManager::Instance->ShowMREC();
}

void ShowMrecBanner::onDisabled() {
    GameController::ShowPanalActive = false;
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
}

void BackToMainMenu::OnButtonClick() const {
    loadScene(sceneName);
}

}  // namespace pipkin
