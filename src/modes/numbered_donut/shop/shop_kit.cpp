/*
 * Small steps that the shop and the cash desk share: playing the girl's clips, making props
 * draggable and running the hint loop, with the girl and the hint host allowed to be missing.
 */
#include "modes/numbered_donut/shop/shop_kit.h"

#include "core/effects/motion_effects.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "platform/animator.h"

namespace pipkin::Donuts {

void playGirl(std::string_view state) {
    const Ref<Object> girl = findObject("CharacterGirl");
    if (!girl) return;
    if (const auto clip = girl->get<Animator>()) {
        // `addWalkingGirl` leaves the animator off, so it is enabled before playing.
        clip->setEnabled(true);
        clip->play(state);
    }
}

Drag_1& makeDraggable(const Ref<Object>& prop, const Ref<SceneController>& hints) {
    auto& drag = prop->add<Drag_1>();
    drag.scene = hints;
    // A prop that already wobbles gets no second effect.
    if (!prop->get<ButtonEffect>()) prop->add<ButtonEffect>();
    setCollider(prop, true);
    return drag;
}

void beginHints(const Ref<SceneController>& host) {
    if (host && host->hints && !host->hints->indicatorItems.empty()) host->playInvokeRepeating();
}

void stopHints(const Ref<SceneController>& host) {
    if (host && host->hints) host->CancelInvokeRepeating();
}

}  // namespace pipkin::Donuts
