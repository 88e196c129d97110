/*
 * Keeps one GadsmeInit alive across scenes, where a later copy destroys itself on creation, and
 * passes the start and the camera's name to the service.
 */
#include "monetization/surface_ads.h"

#include "platform/application.h"
#include "platform/services/services.h"
#include "platform/services/surface_ads.h"

namespace pipkin {

void GadsmeInit::onCreated() {
    if (instance) return destroy();
    instance = this;
    object().keepAcrossScenes();
}

void GadsmeInit::onStarted() {
    services().surfaceAds.initialize();
}

void GadsmeInit::OnGamePhaseChange(Target newCamera) {
    services().surfaceAds.setCamera(newCamera->name);
}

}  // namespace pipkin
