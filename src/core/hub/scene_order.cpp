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

/// The order that holds the scene, and the scene's place in it.
std::pair<const SceneOrder&, std::size_t> place(std::string_view scene) {
    for (const SceneOrder& order : orders()) {
        const auto found = std::ranges::find(order.scenes, scene, &OrderedScene::scene);
        if (found != order.scenes.end()) return {order, std::size_t(found - order.scenes.begin())};
    }
    throw std::logic_error(fmt::format("'{}' is in no mode's order of scenes", scene));
}

}  // namespace

void addSceneOrder(SceneOrder order) {
    std::erase_if(orders(), [&](const SceneOrder& added) { return added.mode == order.mode; });
    orders().push_back(order);
}

const SceneOrder* sceneOrderOf(std::string_view mode) {
    const auto found = std::ranges::find(orders(), mode, &SceneOrder::mode);
    return found == orders().end() ? nullptr : &*found;
}

std::string_view sceneAfter(std::string_view scene) {
    const auto [order, at] = place(scene);
    return at + 1 < order.scenes.size() ? order.scenes[at + 1].scene : kHubScene;
}

std::string_view sceneBefore(std::string_view scene) {
    const auto [order, at] = place(scene);
    if (!order.scenes[at].back.empty()) return order.scenes[at].back;
    return at > 0 ? order.scenes[at - 1].scene : kHubScene;
}

std::string_view nextScene() {
    return sceneAfter(activeScene().name);
}

std::string_view backScene() {
    return sceneBefore(activeScene().name);
}

}  // namespace pipkin
