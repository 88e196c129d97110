/*
 * Holds the start-up steps of the animated splash and the closing of selection panels. Splash
 * turns logging off when it starts and a second later enables its animator; LoadScene then waits
 * to be called.
 */
#include "core/hub/screen_holders.h"

#include "core/kit/global_script.h"
#include "monetization/ad_callers.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin {

void Splash::onCreated() {
    // The first instance stays registered; later ones do not replace it.
    if (!instanceSplash) instanceSplash = this;
}

void Splash::onStarted() {
    GameManager::eventScreenPanel = false;
    log::setEnabled(false);
    invoke(&Splash::enableLoading, 1);
}

void Splash::LoadScene() {
    loadScene(sceneToLoad);
}

void splash::nxt_scene() {
    if (activeScene().name != "Splash") log::info("nxt_scene");
}

void LevelSelectionManager::onCreated() {
    if (!main) log::info("!main");
    if (*InterstialAdCaller::secondtime2 > 1) log::info("grater 2");
}

void LevelSelectionManager::ClosePanel(Ref<Object> panel) {
    closepopup->play();
    panel->setActive(false);
}

}  // namespace pipkin
