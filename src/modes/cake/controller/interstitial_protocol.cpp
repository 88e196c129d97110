#include "modes/cake/controller/game_controller.h"

#include "monetization/ads_manager.h"
#include "monetization/thread_dispatcher.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

/// The indices whose continuation acts on objects of the step scene that asked.
bool continuesInScene(int index) {
    return index == 13 || index == 14 || index == 15 || index == 18 || index == 20;
}

void hideRectangle() {
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
}

}  // namespace

void GameController::ShowInterStatialAds(bool /*FixedAds*/, int InterCallingIndux, bool Cands,
                                         std::string_view scaneName, Ref<Object> obj) {
    CalledOnlyOnce = false;
    CanShowAds = Cands;
    nextActiveObject = obj;
    AfterCallingInterstatialads = InterCallingIndux;
    SceneName = scaneName;
    InterStatialStr = "Interstitial";
    // The holding scene would replace the step whose objects an in-scene continuation needs, leaving the child
    // in it; those continue at once instead.
    if (CanShowAds && !continuesInScene(InterCallingIndux) && ShouldShowAd()) {
        start(holdForAd());
        return;
    }
    HandleAfterAdCompletion();
}

bool GameController::ShouldShowAd() {
    return AdsManager::Instance && AdsManager::Instance->HasInterstitial();
}

Routine GameController::holdForAd() {
    loadScene(kCakeHoldingScene);
    co_await seconds(1.4f);
    ThreadDispatcher::Enqueue(hideRectangle);
    if (AdsManager::Instance) {
        AdsManager::Instance->ShowInterstitials(call(this, &GameController::HandleAfterAdCompletion), InterStatialStr);
    }
    // Whether or not the facade reports the ad's end, the request completes.
    co_await seconds(1.5f);
    HandleAfterAdCompletion();
}

void GameController::HandleAfterAdCompletion() {
    if (CalledOnlyOnce) return;
    CalledOnlyOnce = true;
    runContinuation();
    hideRectangle();
}

void GameController::runContinuation() {
    switch (AfterCallingInterstatialads) {
        case 13:
            if (nextActiveObject) nextActiveObject->setActive(true);
            return;
        case 14: pureToBig(); return;
        case 15: pureToJugPast(); return;
        case 18: mixIngredients(); return;
        case 20: MalikDrop(); return;
        default: break;
    }
    // Every other index up to 21 loads the named scene; a step that names none (a bowl leaving in a level design
    // without an oven) stays where it is. The fountain level's index 19 names its scene when it asks.
    if (AfterCallingInterstatialads >= 0 && AfterCallingInterstatialads <= 21 && !SceneName.empty()) {
        loadScene(SceneName);
    }
}

}  // namespace pipkin
