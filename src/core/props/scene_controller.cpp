/*
 * Ends a scene once and keeps its hints in step with that. `beginClosing` claims the completion,
 * stops the hints and activates the closing effect; `leaveAfterClosing` then switches scene when
 * the effect's time is up. The active effect doubles as the flag that holds back new hints.
 */
#include "core/props/scene_controller.h"

#include "core/kit/players.h"
#include "core/kit/scene_switch.h"
#include "monetization/analytics_manager.h"
#include "platform/prefs.h"
#include "platform/tween.h"

namespace pipkin {

bool claimCompletion() {
    // An object of the scene, so that the claim ends with the visit.
    static Ref<Object> claim;
    if (claim) return false;
    claim = createObject("scene completed");
    return true;
}

void reportStep(std::string_view mode, std::string_view scene, std::string_view action, std::string_view detail) {
    const std::string_view words[] = {mode, scene, action, detail};
    // An empty detail is dropped, not sent as an empty fourth word.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, std::span(words, detail.empty() ? 3 : 4));
}

void goBack(std::string_view designEvent, std::string_view scene) {
    AnalyticsManager::ReportDesignEvent(designEvent);
    playClick();
    switchScene(scene);
}

void SceneController::useFrame(const SceneFrame& frame) {
    nextBtn = frame.next;
    closeEffect = frame.closeEffect;
}

void SceneController::report(std::string_view action, std::string_view detail) const {
    reportStep(modeWord, sceneWord, action, detail);
}

void SceneController::CLICK_SOUND_FUN() {
    playClick();
}

void SceneController::playInvokeRepeating() {
    // A late call during the closing must not bring the hand back.
    if (hints && !isNextBtnClicked()) hints->begin();
}

void SceneController::CancelInvokeRepeating() {
    if (hints) hints->cancel();
}

void SceneController::removeTheItemIndicatorFromList() {
    if (hints) hints->removeFirst();
}

bool SceneController::showNextIfPlayed(std::string_view key) {
    const bool played = prefs().getInt(key) == 1;
    if (played) nextBtn->setActive(true);
    return played;
}

// Call it after `showNextIfPlayed`: a button shown by then keeps its place, while one parked first
// would be activated below the screen.
void SceneController::parkNextBtn(float seconds) const {
    constexpr float kBelowTheScreen = -1162.5f;
    if (!nextBtn->isActive()) tween(nextBtn).anchorMoveY(kBelowTheScreen, seconds);
}

bool SceneController::beginClosing() {
    if (!claimCompletion()) return false;
    CancelInvokeRepeating();
    closeEffect->setActive(true);
    return true;
}

void SceneController::leaveAfterClosing(std::string_view nextScene) {
    // The name is copied, as the text behind the view may be gone when the timer fires.
    after(kClosingSeconds, [scene = std::string(nextScene)] { switchScene(scene); });
}

}  // namespace pipkin
