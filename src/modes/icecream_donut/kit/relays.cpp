#include "modes/icecream_donut/kit/relays.h"

#include "core/scene_kit.h"
#include "modes/icecream_donut/decoration/eating.h"
#include "modes/icecream_donut/kit/reports.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

void completeDecoration(std::string_view key, std::string_view mode) {
    recordSceneComplete(key, mode, "Decoration_Scene");
}

}  // namespace

void animationFunctionCall::onCreated() {
    if (!instance) instance = this;
}

void animationFunctionCall::onStarted() {
    if (!AutoNext) return;
    Delay();
    after(1, [] { log::info("Ezrith Func delay call"); });
}

void animationFunctionCall::Delay() {
    log::info("Ezrith Func call");
}

void animationFunctionCall::SelectionScrool() {
    object().get<Animator>()->setEnabled(false);
    each::part<Image>(object().children(), [](Image& card) { card.catchesTouches = true; });
}

void animationFunctionCall::LevelSelectDonut(std::string_view scene) {
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Complete, "SelectionScene");
    loadScene(scene);
}

void animationFunctionCall::SoundCall(Sound clip) {
    const Ref<AudioSource> source = next->get<AudioSource>();
    source->clip = clip;
    source->play();
}

void animationFunctionCall::playCompletionParticles() {
    if (!claimCompletion()) return;
    if (activeScene().name == "Scene4") completeDecoration("IcecreamDecorationScene", "Icecream_Mode");
    if (activeScene().name == "DonutDecorationScene") completeDecoration("DonutDecorationScene", "Donut_Mode");
    closeEffect->setActive(true);
    after(kClosingSeconds, call(this, &animationFunctionCall::loadTheScene));
}

void animationFunctionCall::loadTheScene() {
    if (isLastIcecreamScene) removeCarriedIceCream();
    log::info("SceneName: {}", sceneName);
    if (activeScene().name == "FinalSceneEating") completeIceCreamMode();
    switchScene(sceneName);
}

void cakeLayer::onStarted() {
    for (const auto& layer : cakerItens) vec.push_back(layer->position());
}

Routine cakeLayer::spread() {
    constexpr Vec2 kLayerScale{0.4f, 0.2f};
    constexpr float kFlightSeconds = 0.35f;
    for (std::size_t i = 0; i < vec.size(); ++i) {
        const Ref<Object> layer = cakerItens[i];
        layer->setPosition(cone->position());
        tween(layer).move(vec[i], kFlightSeconds);
        tween(layer).scale(kLayerScale, kFlightSeconds);
        co_await seconds(0.1f);
    }
}

}  // namespace pipkin
