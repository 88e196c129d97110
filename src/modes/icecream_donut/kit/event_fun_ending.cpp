// How `EventFun` ends a scene: the scene's own reports, the closing effect, and the way out.

#include "core/props/scene_controller.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/kit/trigger_script.h"

namespace pipkin {

void EventFun::nxt_fun() {
    if (!claimCompletion()) return;
    log::info("AdCall : {}", name());
    if (onFinished) onFinished();
    TriggerScript::val = 0;
    start(wait_fun());
}

Routine EventFun::wait_fun() {
    co_await seconds(1.5f);
    if (closeEffect) closeEffect->setActive(true);
    co_await seconds(3);
    if (factoryIceCream) handOnIceCream();

    if (onClosed) {
        onClosed();
    } else {
        loadScene(scene_name);
    }
}

/// Keeps the ice cream for the eating scene, where bites are masks that cut holes in it.
void EventFun::handOnIceCream() {
    GlobalScript::factoryCone = factoryIceCream;
    for (const Ref<Object>& part : factoryIceCream->children()) {
        if (part->get<SpriteRenderer>()) part->mask = MaskRule{Masking::Outside};
    }
    // Out of sight until then, so that it never shows on the loading screen.
    factoryIceCream->setActive(false);
    factoryIceCream->keepAcrossScenes();
    factoryIceCream->local.position = {-0.36f, -0.39f, -10};
    factoryIceCream->local.scale = Vec3(5);
}

}  // namespace pipkin
