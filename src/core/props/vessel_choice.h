#pragma once

#include <optional>
#include <span>

#include "core/props/choice_grid.h"
#include "core/props/scene_controller.h"

namespace pipkin {

/// One of the grinders or bowls that a scene offers.
struct Vessel {
    Ref<Object> object;
    /// Its picture for the button that reopens the grid.
    Art icon;
    /// Its button in the grid, which may carry the lock marker.
    Ref<Object> button;
};

/// How a tap on one vessel's button is answered: what its first showing reports and, for a locked one, the reward
/// that calls the handler again and the end of its video's placement.
struct VesselWords {
    std::string_view shown;
    std::string_view rewardKey{}, placement{};
};

/// A choice of what to put the food into. One is shown at a time, and it can be changed with the food inside.
struct VesselChoice {
    std::vector<Vessel> vessels;
    Ref<SpriteRenderer> icon;
    /// Once this is drawn a change no longer pops, since the food would hang in the air.
    Ref<Object> food;
    float popSeconds = 0.25f;

    /// Makes the grid's buttons the vessels' ones, in order, each calling `handler` with itself.
    template <class Scene>
    void wire(const ChoiceGrid& grid, Scene& scene, void (Scene::*handler)(Ref<Image>)) {
        for (std::size_t i = 0; i < vessels.size(); ++i)
            vessels[i].button = grid.buttons.at(i).onClick(scene, handler, grid.buttons[i]);
    }

    /// Answers a tap on a vessel's button, with `words` in the order of the vessels: a locked one asks for its video,
    /// whose placement is `placementStart` followed by its words' end; a free one is shown. The index of the shown one.
    std::optional<int> choose(Target button, const SceneController& scene, std::span<const VesselWords> words,
                              std::string_view placementStart = {}) const;
    /// Shows that vessel alone. Unless it was shown already, `scene` reports `word`.
    void show(int index, const SceneController& scene, std::string_view word) const;
};

}  // namespace pipkin
