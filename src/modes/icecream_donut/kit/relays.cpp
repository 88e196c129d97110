/*
 * Runs two timed effects for buttons: a delayed scene change behind a closing effect, and layers
 * that fly out of a cone to the places noted at the start.
 */
#include "modes/icecream_donut/kit/relays.h"

#include "core/props/scene_controller.h"
#include "core/scene_kit.h"

namespace pipkin {

void animationFunctionCall::playCompletionParticles() {
    if (!claimCompletion()) return;
    closeEffect->setActive(true);
    after(kClosingSeconds, call(this, &animationFunctionCall::loadTheScene));
}

void animationFunctionCall::loadTheScene() {
    log::info("SceneName: {}", sceneName);
    if (onLeaving) onLeaving();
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
        // Launches are 0.1 seconds apart and a flight takes 0.35, so up to four layers are in the
        // air together.
        layer->setPosition(cone->position());
        tween(layer).move(vec[i], kFlightSeconds);
        tween(layer).scale(kLayerScale, kFlightSeconds);
        co_await seconds(0.1f);
    }
}

}  // namespace pipkin
