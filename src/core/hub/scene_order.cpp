/*
 * Keeps the registered modes' scene orders in one list and works out from it where Next and Back
 * lead. A search finds the first road that holds the scene, and the lookups step along that road,
 * with the hub beyond either end. The versions without an argument start from the active scene.
 */
#include "core/hub/scene_order.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/kit/scene_switch.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

// Filled as the modes register, which every launch does again; the tables themselves are constants of the modes.
std::vector<SceneOrder>& orders() {
    static std::vector<SceneOrder> added;
    return added;
}

/// The road that holds the scene, and the scene's place on it.
std::pair<std::span<const OrderedScene>, std::size_t> place(std::string_view scene) {
    for (const SceneOrder& order : orders()) {
        for (const std::span<const OrderedScene> road : order.roads()) {
            const auto found = std::ranges::find(road, scene, &OrderedScene::scene);
            // The span is only a view of the mode's own table, so it outlives the temporary list
            // that roads() returns.
            if (found != road.end()) return {road, std::size_t(found - road.begin())};
        }
    }
    throw std::logic_error(fmt::format("'{}' is in no mode's order of scenes", scene));
}

}  // namespace

std::vector<std::span<const OrderedScene>> SceneOrder::roads() const {
    std::vector<std::span<const OrderedScene>> all{scenes};
    all.insert(all.end(), otherRoads.begin(), otherRoads.end());
    return all;
}

void addSceneOrder(SceneOrder order) {
    std::erase_if(orders(), [&](const SceneOrder& added) { return added.mode == order.mode; });
    orders().push_back(order);
}

const SceneOrder* sceneOrderOf(std::string_view mode) {
    const auto found = std::ranges::find(orders(), mode, &SceneOrder::mode);
    // The pointer leads into the list and holds only until the next addSceneOrder, which may move
    // or erase entries.
    return found == orders().end() ? nullptr : &*found;
}

std::string_view sceneAfter(std::string_view scene) {
    const auto [road, at] = place(scene);
    return at + 1 < road.size() ? road[at + 1].scene : kHubScene;
}

std::string_view sceneBefore(std::string_view scene) {
    const auto [road, at] = place(scene);
    // An explicit target wins even on a road's first scene, which would otherwise lead to the hub.
    if (!road[at].back.empty()) return road[at].back;
    return at > 0 ? road[at - 1].scene : kHubScene;
}

std::string_view nextScene() {
    return sceneAfter(activeScene().name);
}

std::string_view backScene() {
    return sceneBefore(activeScene().name);
}

}  // namespace pipkin
