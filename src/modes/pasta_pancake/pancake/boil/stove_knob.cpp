#include "modes/pasta_pancake/pancake/boil/stove_knob.h"

#include "core/dialogs/static_ref.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace pipkin {

void PanCakeStoveKnob::onPress() {
    const auto scene = PanCakemakingScene::instance;
    const auto box = object().get<Collider>();
    if (!scene || !box || StaticRef::isExitPanelOpen()) return;
    // It is the stove's step only once: a knob that is on stays on.
    box->setEnabled(false);
    if (hand) hand->setActive(false);
    if (const auto click = object().get<AudioSource>()) click->play();
    tween(object()).rotate(kTurnDegrees, kTurnSeconds).ease(Ease::OutBack);
    scene->panCakeStoveOnBtnEvent();
    scene->FireOn();
    scene->UseItem();
    scene->EnableNewItem();
}

}  // namespace pipkin
