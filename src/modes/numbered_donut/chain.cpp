/*
 * Ends a numbered scene and leads out of it, with targets and delays taken from its `ChainRow`.
 * `NextCome` and `NextButton` both report completion, switch Next off and schedule
 * `LoadNextScene`, which marks the scene as finished before leaving. That mark lets
 * `showNextIfDone` offer Next from the start on a later visit. The Home buttons leave without
 * setting it.
 */
#include "modes/numbered_donut/chain.h"

#include "core/effects/motion_effects.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/numbered_donut/buttons.h"
#include "monetization/funnel.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

constexpr float kNextSlideSeconds = 1;
constexpr int kVoices = 25;

}  // namespace

// A null button or a missing part is passed over here, while `isLive` counts either as not live.
void NumberedScene::setLive(const Ref<Object>& button, bool live) {
    if (!button) return;
    if (const auto box = button->get<Collider>()) box->setEnabled(live);
    if (const auto press = button->get<tk2dButton>()) press->setEnabled(live);
}

bool NumberedScene::isLive(const Ref<Object>& button) {
    if (!button) return false;
    const auto box = button->get<Collider>();
    const auto press = button->get<tk2dButton>();
    return box && box->enabled() && press && press->enabled();
}

void NumberedScene::reportFunnel(std::string_view action) const {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Donut, row_.sceneWord, action);
}

void NumberedScene::showNextIfDone(float slideSeconds) {
    // The key is the scene's own name, set to 1 by `LoadNextScene`.
    if (prefs().getInt(row_.scene) != 1 || !Next) return;
    Next->setActive(true);
    setLive(Next, true);
    tween(*Next).localMoveX(nextX, slideSeconds);
}

void NumberedScene::playOpeningFade() {
    const Ref<Object> fade = findObject("BlackImageOpen");
    if (!fade) return;
    if (const auto clip = fade->get<Animator>()) {
        clip->setEnabled(true);
        clip->play("BlackImageOpen");
    }
}

void NumberedScene::celebrateEnd() {
    playNamed("TaskCompleteP");
    playNamed("SuccessSound");
}

void NumberedScene::slideNextIn() {
    if (!Next) return;
    Next->setActive(true);
    // The callback holds its own reference and checks it, since Next may be gone when the slide
    // ends. The second check keeps a repeated slide from adding another `ButtonEffect`.
    tween(*Next).localMoveX(nextX, kNextSlideSeconds).then([next = Next] {
        if (next && !next->get<ButtonEffect>()) next->add<ButtonEffect>();
    });
}

void NumberedScene::NextCome(bool celebrate) {
    // Switches Next off, and `slideNextIn` does not switch it on again, so the button slides in
    // only for show while the automatic load is pending.
    AutoNextCall();
    if (Next) {
        if (const auto funnel = Next->get<DepthFunnel>()) funnel->DepthFunneling();
    }
    if (celebrate) celebrateEnd();
    slideNextIn();
}

void NumberedScene::AutoNextCall() {
    reportFunnel(Events::Complete);
    setLive(Next, false);
    // The delay comes from the row: 1.3 seconds for making, 0 for decoration and 3 for the others.
    after(row_.autoDelay, call(this, &NumberedScene::LoadNextScene));
    log::info("AdCall : {}", object().name);
}

void NumberedScene::NextButton() {
    reportFunnel(Events::Complete);
    setLive(Next, false);
    after(0, call(this, &NumberedScene::LoadNextScene));
    log::info("AdCall : {}", object().name);
}

void NumberedScene::LoadNextScene() {
    prefs().setInt(row_.scene, 1);
    leaveFor(row_.next);
}

// Home leads one scene back from making onwards, for example from frying to "5 Scene_Shape";
// shopping and cash go to "GameSelection".
void NumberedScene::HomeButton() {
    setLive(Home, false);
    reportFunnel(Events::Back);
    leaveFor(row_.home);
    log::info("AdCall : {}", object().name);
}

void NumberedScene::HomeButton1() {
    // Shopping, cash and decoration have no second Home, so there the call does nothing, not even
    // a report.
    if (row_.home1.empty()) return;
    reportFunnel(Events::Back);
    leaveFor(row_.home1);
    log::info("AdCall : {}", object().name);
}

void NumberedScene::VoiceSounds() {
    // The upper bound is exclusive, so the names run from "VoiceSound1" to "VoiceSound25".
    playNamed(fmt::format("VoiceSound{}", rng().below(1, kVoices + 1)));
}

void NumberedScene::leaveFor(std::string_view scene) {
    loadScene(scene);
}

}  // namespace pipkin::Donuts
