#pragma once

#include "modes/pasta_pancake/kit/single_state.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace pipkin::Harlune_Developer {

/// The pasta mode's state across its scenes: above all the pasta shape chosen in the shape scene.
class GameManager2 : public SingleState<GameManager2> {
public:
    /// The level of the kit's level menu; at 6 the tool tab plays no celebration.
    int Level = 0;
    /// The highest level unlocked, stored under `kLevelUnlocksKey`.
    int LevelSequence = 0;
    // The level-complete show, for scene buttons.
    Ref<ParticleSystem> LevelCOmplete;
    Ref<Animator> LevelCompleted;
    Ref<AudioSource> Source;
    std::vector<Sound> LevelCOmpleteAudios;
    /// The chosen pasta shape, from 0.
    int selectedvalue = 0;

    static constexpr std::string_view kLevelUnlocksKey = "LevelUnlocks";

    /// Plays the level-complete show: its particles, one of its clips at random, its animator's object.
    void PlayParticle();
};

/// The kit's other state across scenes. Its fields are only reset: the fries and the slush when the hub loads.
class GameManager : public SingleState<GameManager> {
public:
    bool IsFriesCreated = false;
    int SlushID = 0;
    int LevelSequence = 0;
    Ref<ParticleSystem> LevelCOmplete;
    std::vector<int> selectedvalue;
    int DecorativeId = 0;
    int IsEated = 0;

private:
    void onSceneLoaded(const SceneInfo& scene) override;
};

}  // namespace pipkin::Harlune_Developer
