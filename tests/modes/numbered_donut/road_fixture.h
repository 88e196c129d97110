#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "modes/numbered_donut/chain.h"
#include "platform/scene.h"

namespace pipkin::Donuts {

/// The hub and the numbered road as the game lists them, each a bare scene but for those `built`, which stand in their
/// places as the game builds them: the scenes under test, with the scenes their buttons lead to.
inline std::vector<SceneInfo> roadBuilding(std::vector<SceneInfo> built) {
    constexpr int kFirstIndex = 70;
    const auto bare = [](Stage&) {};
    std::vector<SceneInfo> scenes{{1, "GameSelection", bare}};
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        scenes.push_back({kFirstIndex + int(i), std::string(kChain[i]->scene), bare, Orientation::Portrait});
    }
    for (SceneInfo& scene : built) {
        std::erase_if(scenes, [&](const SceneInfo& listed) { return listed.name == scene.name; });
        scene.orientation = Orientation::Portrait;
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

}  // namespace pipkin::Donuts
