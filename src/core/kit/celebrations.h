#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/particles.h"

namespace pipkin {

class Stage;

/// Builds the `ParticleEmitter` that lasts for the run.
void addCelebrationPlayer(Stage& stage);

/// Celebrates with one random burst or with all of them, in any scene.
class ParticleEmitter : public Behaviour {
public:
    /// Each child carries one burst.
    Ref<Object> SingleparticleParent;
    Ref<Object> MultiParticleParent;
    std::vector<Sound> SingleParticleClip;
    std::vector<Sound> SingleParticleVoiceOver;
    std::vector<Sound> MutipleParticleClip;
    /// Whether a single burst may come with a spoken cheer.
    bool SingleParticleCheck = false;
    Ref<AudioSource> VoiceOverSource;

    /// The stored emitter, or else the first one in the scene; may be empty.
    static Ref<ParticleEmitter> Instance();

    /// Only the id 0 plays anything.
    void PlaySingleParticle(int id);
    void PlayMultipleParticle();

private:
    static inline Ref<ParticleEmitter> instance;

    void onCreated() override;

    Ref<AudioSource> ParticleFx;
};

/// Holds a scene's completion particles and sounds for its animation events.
class MultiRez : public Behaviour {
public:
    static inline Ref<MultiRez> instance;

    Ref<ParticleSystem> completionParticles;
    Ref<ParticleSystem> completionParticles_1, completionParticles_2, completionParticles_3;
    Ref<ParticleSystem> completionParticles_4, completionParticles_5, completionParticles_6;
    std::vector<Ref<AudioSource>> completionSound;

    void playCompletionParticles() { celebrateWith(completionParticles); }
    /// Plays one of the systems above, with a completion sound chosen at random.
    void celebrateWith(Ref<ParticleSystem> particles);

private:
    void onCreated() override;
};

}  // namespace pipkin
