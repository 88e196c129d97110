#include "modes/pasta_pancake/pasta/boil/stove_switch.h"

#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/collider.h"

namespace pipkin::Pasta {

void StoveSwitch::pressed() {
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene) return;
    // Its step comes when the scene opens and switches its box on; a press before then would wake the next step
    // just as the opening holds every step.
    if (const Ref<Collider> box = object().get<Collider>(); box && !box->enabled()) return;
    scene->FireOn();
    if (std::exchange(lit_, true)) return;
    if (hand) hand->setActive(false);
    scene->UseItem();
    scene->EnableNewItem();
}

}  // namespace pipkin::Pasta
