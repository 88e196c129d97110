/*
 * Puts toppings on the pasta press by press, then passes play to the salt shaker. `UseItem` counts
 * toppings in `inc`: below the limit it moves the hand on, at the limit it wakes the shaker, whose
 * `onPress` starts the shake.
 */
#include "modes/pasta_pancake/pasta/eating/toppings.h"

#include "core/dialogs/static_ref.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/collider.h"
#include "platform/ui.h"

namespace pipkin::Pasta {
namespace {

/// Where the hand's fingertip lies on a button.
constexpr Vec2 kOnButton{24, -36};

}  // namespace

void EatingScene1::UseItem(int id) {
    if (id < 0 || id >= int(items.size())) return;
    const Ref<Object>& topping = items[std::size_t(id)];
    if (!topping || topping->isActive()) return;
    topping->setActive(true);
    ++inc;
    if (id < int(buttons.size()) && buttons[std::size_t(id)]) {
        if (const auto button = buttons[std::size_t(id)]->get<Button>()) button->interactable = false;
    }
    // With a limit of 2, the first topping makes `inc` 1 and stops here; a third makes it 3 and
    // skips `wakeSalt`.
    if (inc < kToppingsBeforeSalt) {
        pointAtNextTopping();
        return;
    }
    if (Hand) Hand->setActive(false);
    // The shaker wakes once: a later topping must not call back its hand after the salt is in.
    if (inc == kToppingsBeforeSalt) wakeSalt();
}

void EatingScene1::menuItemsEvents(Ref<Object> obj) {
    reportStep(kModeWord, "Pasta_Eating_Scene", obj->name + "_clicked");
}

// Picks the first button whose topping is still inactive, so `UseItem` must activate its topping
// before calling this.
void EatingScene1::pointAtNextTopping() {
    if (!Hand) return;
    for (std::size_t i = 0; i < buttons.size() && i < items.size(); ++i) {
        if (!buttons[i] || !items[i] || items[i]->isActive()) continue;
        Hand->setLocalPosition(buttons[i]->localPosition() + kOnButton);
        return;
    }
}

void EatingScene1::wakeSalt() {
    if (!Salt) return;
    if (const auto box = Salt->get<BoxCollider2D>()) box->setEnabled(true);
    if (Salt->childCount() > 0) Salt->child(0).setActive(true);
}

void SaltShaker::onPress() {
    // Returning before the collider goes off keeps the single tap available once the panel closes.
    if (StaticRef::isExitPanelOpen()) return;
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    if (object().childCount() > 0) object().child(0).setActive(false);
    if (!shake) return;
    shake->setEnabled(true);
    shake->play(kShakeState);
}

}  // namespace pipkin::Pasta
