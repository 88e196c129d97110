#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signal.h"
#include "platform/view.h"

namespace pipkin {

class Stage;

/// Creates a scene's objects, sets their behaviours' fields and wires them. Nothing wakes until it returns.
using SceneBuilder = std::function<void(Stage&)>;

/// A row of the scene list. Indices may have gaps.
struct SceneInfo {
    int index = -1;
    std::string name;
    SceneBuilder build;
    Orientation orientation = Orientation::Landscape;

    std::string path() const { return "scenes/" + name; }
};

/// Replaces the scene before the next frame; persistent objects stay. An unknown scene logs an error and nothing
/// happens. Of several requests in one frame the last holds.
void loadScene(std::string_view nameOrPath);
void loadScene(int index);

/// True while the old scene's objects are being disabled and destroyed.
bool isSceneUnloading();

/// Has index -1 and no name before the first load.
const SceneInfo& activeScene();
/// Raised after every scene load, once the new scene is awake.
Signal<>& activeSceneChanged();
std::span<const SceneInfo> sceneList();
/// The row of the list, or null.
const SceneInfo* findScene(std::string_view nameOrPath);
const SceneInfo* findScene(int index);

}  // namespace pipkin
