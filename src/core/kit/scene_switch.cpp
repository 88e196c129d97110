/*
 * Sends scene changes through one stored target. A switch records the target, then loads
 * "LoadingScene" if the ad facade exists, or else the target itself. There the animation events
 * offer the ad and afterwards load whatever is stored, by name first and by index only without a
 * name.
 */
#include "core/kit/scene_switch.h"

#include "core/kit/global_script.h"
#include "monetization/ads_manager.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

void routeTo(std::string_view target) {
    // Stored before either load, because both ways read the target from here.
    LoadingSceneScript::sceneToBeLoaded = std::string(target);
    if (AdsManager::Instance) {
        loadScene(kLoadingScene);
    } else {
        switchTheScene_afterAD();
    }
}

}  // namespace

void switchScene(std::string_view name) {
    GlobalScript::isMediationPriorityAd = true;
    routeTo(name);
}

int listedIndexOrHub(std::string_view name) {
    const SceneInfo* scene = findScene(name);
    return scene ? scene->index : kHubSceneIndex;
}

void switchScene(int index) {
    const SceneInfo* scene = findScene(index);
    if (!scene) {
        log::error("No scene has the index {}", index);
        return;
    }
    LoadingSceneScript::sceneToBeLoadedNum = index;
    // Going on by path also fills the stored name, so `loadTheScene` will use that and reset the
    // index to -1.
    switchScene(scene->path());
}

void switchSceneFromHub(std::string_view name) {
    GlobalScript::isAdmobAd_ONLY = true;
    routeTo(name);
}

void switchTheScene_afterAD() {
    loadScene(LoadingSceneScript::sceneToBeLoaded->value_or(""));
}

void LoadingSceneScript::onCreated() {
    if (!instance) instance = this;
}

void LoadingSceneScript::onStarted() {
    GlobalScript::isInGame = false;
    GlobalScript::isSceneLoaded = false;
    if (AdsManager::Instance) AdsManager::Instance->ShowMREC();
}

void LoadingSceneScript::showTheAd() {
    offerInterstitial();
}

void LoadingSceneScript::switchTheSceneAfterAd() {
    if (AdsManager::Instance) AdsManager::Instance->HideMREC();
    // Frees the slot, which `onCreated` fills only when it is empty.
    instance = nullptr;
    loadTheScene();
}

void LoadingSceneScript::loadTheScene() {
    GlobalScript::isSceneLoaded = true;
    // A stored name outranks the index, which is then cleared so that it cannot linger as a second
    // target.
    if (sceneToBeLoaded->has_value()) {
        sceneToBeLoadedNum = -1;
        switchTheScene_afterAD();
    } else if (*sceneToBeLoadedNum == -1) {
        log::info("Scene not loaded, due to empty string");
    } else {
        loadScene(*sceneToBeLoadedNum);
    }
}

}  // namespace pipkin
