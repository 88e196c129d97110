#include "modes/pasta_pancake/pancake/side_scene.h"

#include <string>

#include "core/kit/scene_switch.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

constexpr std::string_view kMeal = "14 Decorating";

}  // namespace

void leadBackToTheMeal(const SceneFrame& frame, std::string_view playedKey, Action keep) {
    const Ref<PanCakesplash> loading = frame.world.child("LoadingScreen").with<PanCakesplash>();
    frame.next.onClick([loading, keep = std::move(keep), key = std::string(playedKey)] {
        // A press of Next and the scene's own press of it may come together: the first one leaves.
        if (!claimCompletion()) return;
        keep();
        prefs().setInt(key, 1);
        loading->SetLevel(listedIndexOrHub(kMeal));
    });
    frame.back.onClick([loading] {
        if (claimCompletion()) loading->SetLevel(listedIndexOrHub(kMeal));
    });
    frame.next.add<PanCakeiScenePlayed>().SceneName = playedKey;
    frame.next->setActive(true);
}

}  // namespace pipkin
