#include "modes/pasta_pancake/pancake/pancake_state.h"

#include <algorithm>

namespace pipkin {

int PanCakeGameManager::categoryOf(int sprite) {
    for (int category = 0; category < kCategories; ++category) {
        if (sprite >= kCategoryStarts[std::size_t(category)] && sprite < kCategoryStarts[std::size_t(category) + 1]) {
            return category;
        }
    }
    return -1;
}

void PanCakeGameManager::forgetVisit() {
    for (PerRun<bool>* flag : {&isDecorationSceneStarted, &isFriesSceneStarted, &isSlushSceneStarted,
                               &isFriesSceneCompleted, &isSlushSceneCompleted}) {
        *flag = false;
    }
    // A meal left half eaten must not finish early, or never, on the next visit.
    if (instance) instance->IsEated = 0;
}

void PanCakeGameManager::onSceneLoaded(const SceneInfo& scene) {
    if (scene.index != 1) return;
    IsFriesCreated = false;
    SlushID = 0;
}

}  // namespace pipkin
