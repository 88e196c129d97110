/*
 * Shows the age question until it has been answered once, and remembers only that it was answered.
 * The chosen group lives in a shared value for this run.
 */
#include "core/hub/age_gate.h"

#include "core/kit/scene_switch.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin {

constexpr std::string_view kAnsweredKey = "AgeGate";

void AgeGate::onEnabled() {
    // The key's presence counts, not its value.
    if (prefs().has(kAnsweredKey)) object().setActive(false);
}

void AgeGate::choose(Ages group) {
    age = group;
    // All are reset first, so just one button looks chosen.
    for (const auto& button : Buttons) button->sprite = Radio;
    Buttons.at(std::size_t(group))->sprite = RadioActive;
}

void AgeGate::Continue() {
    // Also reached without a choice, and `age` then keeps its present value.
    prefs().setInt(kAnsweredKey, 1);
    loadScene(kHubScene);
}

void PrivcyPolicyPanelDrop::onCreated() {
    if (!prefs().has("PP")) prefs().setInt("PP", 1);
}

}  // namespace pipkin
