/*
 * Handles leaving a pasta scene, hiding a button on a first visit, and reporting the start. The
 * reports look up the active scene's name in one table to find their words. The shared OnComplete
 * flag, set by the controller's mixing, tells a finished visit from a skipped one.
 */
#include "modes/pasta_pancake/pasta/scene_buttons.h"

#include "core/kit/scene_switch.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "monetization/ad_callers.h"
#include "monetization/funnel.h"
#include "monetization/surface_ads.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin::Pasta {
namespace {

struct ChainScene {
    std::string_view scene;
    std::string_view sceneWord;
    std::string_view funnelValue;
};

// The first field has to equal the active scene's name exactly; otherwise chainScene returns null
// and the reports that depend on it are left out.
constexpr std::array<ChainScene, 4> kChain{{
    {"19 PastaMaking", "Pasta_Making_Scene", Events::PastaMaking},
    {"20 PastaShape", "Pasta_Shape_Scene", Events::PastaShape},
    {"21 PastaBoil", "Pasta_Boil_Scene", Events::PastaBoil},
    {"22 PastaEating", "Pasta_Eating_Scene", Events::PastaEating},
}};
constexpr std::string_view kEatingScene = "22 PastaEating";

const ChainScene* chainScene(std::string_view name) {
    const auto found = std::ranges::find(kChain, name, &ChainScene::scene);
    return found == kChain.end() ? nullptr : &*found;
}

}  // namespace

void loadescene1::onDisabled() {
    OnComplete = false;
}

void loadescene1::LoadeScene(int id) {
    if (AdCall) {
        if (const auto caller = AdCall->get<InterstialAdCaller>()) caller->onStarted();
    }
    if (const ChainScene* here = chainScene(activeScene().name)) {
        if (here->scene != kEatingScene) reportStep(kModeWord, here->sceneWord, "Complete");
        // Back is reported as Back, and Next before completion as Skip. Next after completion adds
        // neither, since mixing has already reported Complete.
        if (!next) {
            AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, here->funnelValue, Events::Back);
        } else if (!*OnComplete) {
            AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, here->funnelValue, Events::Skip);
        }
    }
    // Leaving comes last, because the reports above read the active scene's name. It also happens
    // for a scene outside the table.
    switchScene(id);
}

void iScenePlayed1::onStarted() {
    // A stored value other than 0 leaves the object as it was built.
    if (prefs().getInt(SceneName) == 0) object().setActive(false);
}

void iScenePlayed1::SetScenePreference() {
    prefs().setInt(SceneName, 1);
}

void PastaEvents::onStarted() {
    if (myCamera && GadsmeInit::instance) GadsmeInit::instance->OnGamePhaseChange(myCamera);
    scene = activeScene().name;
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Name, key, value);
    if (const ChainScene* here = chainScene(scene)) reportStep(kModeWord, here->sceneWord, "Start");
}

}  // namespace pipkin::Pasta
