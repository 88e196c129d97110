#include "modes/pasta_pancake/pancake_mode.h"

#include <array>

#include "core/hub/game_selection.h"
#include "core/hub/scene_order.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"

namespace pipkin {
namespace {

/// The side scenes are visits from the meal, not rows of the order: "14 Decorating" opens each and they come back.
constexpr std::array<OrderedScene, 3> kPancakeOrder{{
    {"12 Making"},
    {"13 Boil"},
    {"14 Decorating"},
}};

}  // namespace

void registerPancakeMode() {
    addSceneOrder({"pancake", kPancakeOrder});
    GameSelection::opened->connect(&PanCakeGameManager::forgetVisit);
}

}  // namespace pipkin
