#include "modes/pasta_pancake/pasta/boil/stove_switch.h"

#include "modes/pasta_pancake/pasta/pastamaking_scene.h"

namespace pipkin::Pasta {

void StoveSwitch::pressed() {
    const Ref<PastamakingScene> scene = PastamakingScene::instance;
    if (!scene) return;
    scene->FireOn();
    if (std::exchange(lit_, true)) return;
    if (hand) hand->setActive(false);
    scene->UseItem();
    scene->EnableNewItem();
}

}  // namespace pipkin::Pasta
