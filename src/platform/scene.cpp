/*
 * Looks scenes up by name, path or index in the list held by the shared systems, and stores the
 * chosen row there as the next scene. Nothing is built or destroyed here: a load request only sets
 * that pointer, so a later request replaces an earlier one.
 */
#include "platform/scene.h"

#include "platform/internal/systems.h"
#include "platform/log.h"

namespace pipkin {
namespace {

template <class Match>
const SceneInfo* firstScene(Match match) {
    const auto scenes = sceneList();
    const auto found = std::ranges::find_if(scenes, match);
    // Points into the stored list, which the span only views, so it stays good after the local
    // span goes.
    return found == scenes.end() ? nullptr : &*found;
}

template <class Key>
void requestLoad(Key key) {
    const SceneInfo* scene = findScene(key);
    // Returns before the pointer is touched, so an earlier valid request still stands.
    if (!scene) return log::error("there is no scene '{}' to load", key);
    detail::systems().nextScene = scene;
}

}  // namespace

void loadScene(std::string_view nameOrPath) {
    requestLoad(nameOrPath);
}

void loadScene(int index) {
    requestLoad(index);
}

bool isSceneUnloading() {
    return detail::systems().unloading;
}

const SceneInfo& activeScene() {
    return *detail::systems().scene;
}

Signal<>& activeSceneChanged() {
    return detail::systems().sceneChanged;
}

std::span<const SceneInfo> sceneList() {
    return detail::systems().setup.scenes;
}

const SceneInfo* findScene(std::string_view nameOrPath) {
    return firstScene([&](const SceneInfo& scene) { return scene.name == nameOrPath || scene.path() == nameOrPath; });
}

const SceneInfo* findScene(int index) {
    return firstScene([&](const SceneInfo& scene) { return scene.index == index; });
}

}  // namespace pipkin
