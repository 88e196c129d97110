#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pipkin {

/// A scene's place in its mode's order.
struct OrderedScene {
    std::string_view scene;
    /// Where Back leads. When empty, to the scene before it, and from the first scene to the hub.
    std::string_view back = {};
};

/// A mode's scenes in the order that one visit plays them. Next, or a scene's end, leads from each scene to the one
/// after it, and from the last to the hub. A scene that a mode reaches by another road (a hub of its own, say) is
/// left out: it names the scene it opens.
struct SceneOrder {
    /// The mode's name on the hub, as in `HubMode`.
    std::string_view mode;
    std::span<const OrderedScene> scenes;
    /// A scene of the mode's own that may stand between any two, as the loading scene does between any two scenes.
    std::string_view between = {};
    /// The roads that a visit may take instead of `scenes`, as the cake's orders each take their own design's
    /// scenes. A scene on two roads leads the same way on both.
    std::span<const std::span<const OrderedScene>> otherRoads = {};
    /// Scenes of the mode's own that a scene of the order opens and that lead back to it, as the pancake's meal
    /// sends the child to make the fries and the slush. They are no rows: a visit may make them or not.
    std::span<const std::string_view> sideScenes = {};

    /// `scenes` first, then the other roads.
    std::vector<std::span<const OrderedScene>> roads() const;
};

/// Each mode adds its order when it is registered. A mode that is added again replaces its order.
void addSceneOrder(SceneOrder order);
/// The order of the mode of that name, or null.
const SceneOrder* sceneOrderOf(std::string_view mode);

/// Where Next leads from a scene of an added order. For a scene in none it throws, which fails the tap that asked.
std::string_view sceneAfter(std::string_view scene);
/// Where Back leads from a scene of an added order; throws likewise.
std::string_view sceneBefore(std::string_view scene);

/// `sceneAfter` and `sceneBefore` of the running scene, for a controller that serves more than one mode.
std::string_view nextScene();
std::string_view backScene();

}  // namespace pipkin
