/*
 * Carries a tapped choice to the pancake: the topping's picture goes onto its category's layer,
 * and its index into the game manager's selectedvalue, which outlasts this strip. Starting the tab
 * reports the step and plays the strip's entry animation, so the builder must have set the
 * animator name, pictures and layers before then.
 */
#include "modes/pasta_pancake/pancake/decorating/tool_tab.h"

#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "monetization/idle_countdown.h"

namespace pipkin {

void PanCakeToolTab::onCreated() {
    Instance = this;
}

void PanCakeToolTab::onStarted() {
    if (!animator) animator = object().get<Animator>();
    // The flag lives outside this object, so a tab built again does not report the start twice.
    if (!std::exchange(*PanCakeGameManager::isDecorationSceneStarted, true)) {
        reportStep(kPancakeModeWord, "Decoration_Scene", "Start");
    }
    if (animator && !AnimationString.empty()) animator->play(AnimationString);
}

void PanCakeToolTab::DataSet1(int id) {
    // Buttons count from 1, pictures and kept values from 0: choice 13 is picture 12.
    const int sprite = id - 1;
    const int category = PanCakeGameManager::categoryOf(sprite);
    // A choice that the set or the layers lack changes nothing, rather than showing an empty layer.
    const bool known = category >= 0 && sprite < int(SpriteSet.spriteSet.size()) && category < int(ItemsToUse.size()) &&
                       ItemsToUse[std::size_t(category)];
    if (known) {
        ItemsToUse[std::size_t(category)]->sprite = SpriteSet.Getitem(sprite);
        if (PanCakeGameManager::instance) PanCakeGameManager::instance->selectedvalue[std::size_t(category)] = sprite;
    }
    celebrationBurst();
}

void PanCakeToolTab::HitEffect(Ref<Object> t) {
    if (!t) return;
    reportStep(kPancakeModeWord, "Decoration_Scene", t->name + "_clicked");
    ToolTab::HitEffect(t);
}

void PanCakeToolTab::AnimFalse() {
    if (animator) animator->setEnabled(false);
}

void PanCakeToolTab::showCounterAd() {
    if (throughOutAdCounter::instance) throughOutAdCounter::instance->showTaskCompleteCounter();
}

}  // namespace pipkin
