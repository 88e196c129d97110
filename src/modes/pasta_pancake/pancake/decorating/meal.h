#pragma once

#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "platform/object.h"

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

inline void show(const Ref<Object>& object, bool on = true) {
    if (object) object->setActive(on);
}

inline bool shown(const Ref<Object>& object) {
    return object && object->isActive();
}

}  // namespace pipkin::pancake_decorating
