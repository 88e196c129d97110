#pragma once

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

/// A choice of what to put the food into. One is shown at a time, and it can be changed with the food inside.
struct VesselChoice {
    std::vector<Vessel> vessels;
    Ref<SpriteRenderer> icon;
    /// Once this is shown a change no longer pops, since the food would hang in the air.
    Ref<Object> food;

    /// Shows that vessel alone. Unless it was shown already, `scene` reports `word`.
    void show(int index, const SceneController& scene, std::string_view word) const;
};

}  // namespace pipkin
