/*
 * Passes one press on to the scene controller's mixing, with a short squeeze as feedback.
 */
#include "modes/pasta_pancake/pasta/making/mixer_switch.h"

#include "core/dialogs/static_ref.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace pipkin::Pasta {

void MixerSwitch::onPress() {
    // A press ignored here leaves the box enabled, so the switch can still be pressed later.
    if (StaticRef::isExitPanelOpen() || !PastamakingScene::instance) return;
    // One press mixes; the switch stays down after it.
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    if (object().childCount() > 0) object().child(0).setActive(false);
    tween(object()).punchScale({-0.2f, -0.2f}, 0.4f);
    PastamakingScene::instance->mixing();
}

}  // namespace pipkin::Pasta
