/*
 * Registers the pancake mode's three scenes in playing order, with the two side scenes listed
 * apart from them, and connects forgetVisit to the signal that GameSelection raises when a game is
 * opened.
 */
#include "modes/pasta_pancake/pancake_mode.h"

#include <array>

#include "core/hub/game_selection.h"
#include "core/hub/scene_order.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"

namespace pipkin {
namespace {

constexpr std::array<OrderedScene, 3> kPancakeOrder{{
    {"12 Making"},
    {"13 Boil"},
    {"14 Decorating"},
}};
constexpr std::array<std::string_view, 2> kSideScenes{"15 Fries", "16 Slush"};

}  // namespace

void registerPancakeMode() {
    addSceneOrder({.mode = "pancake", .scenes = kPancakeOrder, .sideScenes = kSideScenes});
    GameSelection::opened->connect(&PanCakeGameManager::forgetVisit);
}

}  // namespace pipkin
