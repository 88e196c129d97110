/*
 * Builds and plays the bursts that reward the player. The builder hangs two groups of particle
 * systems under one root and hands them, with their sounds, to an emitter that outlives its scene.
 * The emitter picks bursts by child position, so each child of either group must carry a particle
 * system. `MultiRez` instead plays one given system with a random sound from its own list.
 */
#include "core/kit/celebrations.h"

#include "core/kit/global_script.h"
#include "core/kit/single_instance.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "platform/platform.h"

namespace pipkin {

void addCelebrationPlayer(Stage& stage) {
    const Node root = stage.root("Celebrations").layer(Layer::Layer5).order(kCelebrationOrder).with<AudioSource>();
    const Node singles = root.child("single");
    singles.particles("stars", starBurst(1.6f));
    singles.particles("hearts", heartPuff());
    const Node together = root.child("together");
    together.particles("confetti", confettiRain()).at(0, 5.6f);
    for (const float x : {-5.0f, 5.0f}) together.particles("stars", starBurst(1.6f)).at(x, 1);

    auto& emitter = root.add<ParticleEmitter>();
    emitter.SingleparticleParent = singles;
    emitter.MultiParticleParent = together;
    emitter.SingleParticleClip = {"common/sparkle", "common/chime"};
    emitter.SingleParticleVoiceOver = {"common/say_cheer_1", "common/say_cheer_2", "common/say_cheer_3"};
    emitter.MutipleParticleClip = {"common/sparkle", "common/success"};
    emitter.SingleParticleCheck = true;
    emitter.VoiceOverSource = root.child("voice").with<AudioSource>();
}

Ref<ParticleEmitter> ParticleEmitter::Instance() {
    // The search runs only while no emitter is registered.
    if (!instance) {
        const auto found = findAll<ParticleEmitter>();
        if (!found.empty()) instance = found.front();
    }
    return instance;
}

void ParticleEmitter::onCreated() {
    becomeSingleInstance(instance, *this);
    ParticleFx = object().get<AudioSource>();
}

void ParticleEmitter::PlaySingleParticle(int id) {
    if (id != 0) return;
    const int burst = rng().below(0, SingleparticleParent->childCount());
    // The draw runs from 0 to 9: 5 to 9 play an effect, 0 to 4 a spoken cheer, or no sound when
    // cheers are off. The burst itself plays in either case.
    if (rng().below(0, 10) > 4) {
        ParticleFx->playOnTop(rng().pick(SingleParticleClip));
    } else if (SingleParticleCheck) {
        VoiceOverSource->playOnTop(rng().pick(SingleParticleVoiceOver));
    }
    SingleparticleParent->child(burst).get<ParticleSystem>()->play();
}

void ParticleEmitter::PlayMultipleParticle() {
    // Each burst draws its own clip, so the builder's three children start three sounds on top of
    // one another.
    for (const auto& burst : MultiParticleParent->children()) {
        ParticleFx->playOnTop(rng().pick(MutipleParticleClip));
        burst->get<ParticleSystem>()->play();
    }
}

void MultiRez::onCreated() {
    // A second one alive at the same time is not registered, but it keeps its object and still
    // works.
    if (!instance) instance = this;
    GameManager::eventScreenPanel = false;
}

void MultiRez::celebrateWith(Ref<ParticleSystem> particles) {
    particles->play();
    playRandom(completionSound);
}

}  // namespace pipkin
