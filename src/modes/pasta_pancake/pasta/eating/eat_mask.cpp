#include "modes/pasta_pancake/pasta/eating/eat_mask.h"

#include "core/dialogs/static_ref.h"
#include "core/kit/scene_switch.h"
#include "core/props/pop_in.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "monetization/funnel.h"
#include "platform/collider.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin::Pasta {
namespace {

constexpr std::string_view kEatingScene = "22 PastaEating";
constexpr std::string_view kSceneWord = "Pasta_Eating_Scene";

void hideHand(const EatMask& plate) {
    Ref<SpriteRenderer> hand = plate.handIndicator;
    if (!hand) {
        if (const Ref<Object> tagged = findWithTag("Hand")) hand = tagged->get<SpriteRenderer>();
    }
    if (!hand) return;
    // The plate's hand is shown by switching on its object and its picture, so it goes the same way.
    hand->setEnabled(false);
    hand->object().setActive(false);
}

/// From the tap on, a later visit shows Next from the start, even one after leaving before the last bite.
void markPlayed() {
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene || !scene->nextButton) return;
    if (const auto played = scene->nextButton->get<iScenePlayed1>()) played->SetScenePreference();
}

/// The scene is done: Next, the celebration, and the reports of the end.
void finish() {
    if (const Ref<PastamakingScene> scene = PastamakingScene::instance) {
        if (scene->finalParticle) scene->finalParticle->setActive(true);
        if (scene->nextButton) scene->nextButton->setActive(true);
    }
    loadescene1::OnComplete = true;
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, Events::PastaEating, Events::Complete);
    reportStep(kModeWord, kSceneWord, "Complete");
}

/// One bite every half second, one for each child of `Masks`; then, a while later, the hub.
Routine eatBites(Ref<EatMask> plate) {
    hideHand(*plate);
    const int bites = plate->Masks ? plate->Masks->childCount() : 0;
    for (int bite = 0; bite < bites; ++bite) {
        co_await seconds(EatMask::kBiteSeconds);
        if (bite < int(plate->eatMasks.size()) && plate->eatMasks[std::size_t(bite)]) {
            plate->eatMasks[std::size_t(bite)]->setActive(true);
        }
    }
    finish();
    co_await seconds(EatMask::kReturnSeconds);
    switchScene(kHubSceneIndex);
}

}  // namespace

void EatMask::onPress() {
    if (StaticRef::isExitPanelOpen()) return;
    // One tap eats the plate: with its collider off, a second tap cannot start a second meal.
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    if (activeScene().name == kEatingScene) {
        reportStep(kModeWord, kSceneWord, "eating_btn_clicked");
        prefs().setInt(kCompleteKey, 1);
        markPlayed();
    }
    // The tap is answered at once, before the first bite.
    if (const auto clink = object().get<AudioSource>()) clink->play();
    bounce(object());
    if (Food) Food->setActive(false);
    start(eatBites(*this));
}

}  // namespace pipkin::Pasta
