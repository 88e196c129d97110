#pragma once

#include "core/kit/lists.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"

namespace pipkin::pancake_decorating {

/// The mode's state, or null in a scene that has none.
inline PanCakeGameManager* mealState() {
    return PanCakeGameManager::instance.get();
}

inline bool friesMade() {
    return mealState() && mealState()->IsFriesCreated;
}

inline bool slushMade() {
    return mealState() && mealState()->SlushID > 0;
}

}  // namespace pipkin::pancake_decorating
