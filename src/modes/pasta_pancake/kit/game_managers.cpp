/*
 * Plays the level-complete show from whichever of its parts are set, and clears the fries and
 * slush state each time scene index 1 is reported as loaded.
 */
#include "modes/pasta_pancake/kit/game_managers.h"

#include "platform/random.h"

namespace pipkin::Harlune_Developer {

void GameManager2::PlayParticle() {
    if (LevelCOmplete) LevelCOmplete->play();
    if (Source && !LevelCOmpleteAudios.empty()) Source->playOnTop(rng().pick(LevelCOmpleteAudios));
    if (LevelCompleted) LevelCompleted->object().setActive(true);
}

void GameManager::onSceneLoaded(const SceneInfo& scene) {
    if (scene.index != 1) return;
    IsFriesCreated = false;
    SlushID = 0;
}

}  // namespace pipkin::Harlune_Developer
