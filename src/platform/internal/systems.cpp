/*
 * Sets up a single engine, drives it tick by tick and takes it down. tick() steps the overlays,
 * settles whether the app pauses and, unless it is paused, runs a frame. A frame visits its parts
 * in a fixed order: scene change, input, physics, contacts, presses, updates, tasks, tweens,
 * effects, and destruction last. Scenes are replaced only at one point near the start of a frame,
 * so no behaviour has its scene unloaded in the middle of its update.
 */
#include "platform/internal/systems.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/overlay.h"
#include "platform/per_run.h"
#include "platform/stage.h"

namespace pipkin::detail {
namespace {

Systems* running = nullptr;

}  // namespace

Systems& systems() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Systems* runningSystems() {
    return running;
}

// `setup` is initialised first, as the seeds are read from it after the move. Effects draw from a
// generator of their own, so they do not shift the numbers that `random` gives.
Systems::Systems(EngineSetup launch) : setup(std::move(launch)), random(setup.seed), effectsRandom(~setup.seed) {
    // When this throws, the destructor does not run, so the pointer to the engine already running
    // is kept.
    if (running) throw std::logic_error("only one engine can run at a time");
    running = this;
    RunState::resetAll();
    setCurrentView({});
    setViewOffset(Vec2(0));
    log::setEnabled(false);
    lasting_.add(setup.buttonSound);
}

Systems::~Systems() {
    tasks.finish();
    unloadScene(true);
    // Cleared last, because code called while the scene is unloaded may still ask for systems().
    running = nullptr;
}

void Systems::tick() {
    clock.realTime += kTickSeconds;
    Overlay* modal = nullptr;
    // The exchange has to stand on the left: behind `hidden`, it would be skipped and the mark
    // left set.
    bool shouldPause = std::exchange(wasHidden, false) || hidden;
    for (Overlay* overlay : overlays) {
        overlay->step(kTickSeconds);
        // With several modal overlays, the last in the list gets the events.
        if (overlay->isModal()) modal = overlay;
        if (overlay->pausesApp()) shouldPause = true;
    }

    // The game gets none of these events: a modal overlay takes them, and without one they are
    // dropped.
    if (paused || modal) {
        for (const InputEvent& event : pointers.queue) {
            if (modal) modal->handle(event);
        }
        pointers.queue.clear();
    }
    if (!paused) {
        // The frame before a pause lets go of whatever is held.
        if (shouldPause || modal) pointers.cutOff();
        runFrame();
    }
    // Comes after the frame, so behaviours hear of a pause once their touches have ended. The tick
    // that lifts a pause runs no frame; the next one does.
    if (shouldPause != paused) setPaused(shouldPause);
}

void Systems::runFrame() {
    ++clock.frame;
    clock.delta = kTickSeconds * clock.timeScale;
    clock.time += clock.delta;
    voices.advance(kTickSeconds);

    world.wakePending();
    if (nextScene) loadNextScene();
    pointers.read();
    startBehaviours();
    stepPhysics();
    contacts.detect();
    pointers.dispatch(setup.buttonSound);
    // Once more, so that behaviours added by physics, contacts or presses can start before the
    // updates.
    startBehaviours();
    forEachStarted([](Behaviour& behaviour) { behaviour.onUpdate(); });
    scheduler.runDue();
    tweens.advance();
    if (clock.delta > 0) advanceEffects();
    forEachStarted([](Behaviour& behaviour) { behaviour.onLateUpdate(); });
    // Destruction comes before the sweep, so tasks whose owner has gone are freed in the same
    // frame.
    world.finishDestruction();
    scheduler.sweep();
}

template <class Call>
void Systems::forEachStarted(Call call) {
    world.forEachLive<Behaviour>(Phase::Behaviour, [&](Behaviour& behaviour) {
        if (behaviour.started_) world.guard(behaviour.object().name, [&] { call(behaviour); });
    });
}

void Systems::startBehaviours() {
    world.forEachLive<Behaviour>(Phase::Behaviour, [this](Behaviour& behaviour) {
        if (behaviour.started_ || behaviour.isDoomed()) return;
        // Set before the call, so that onStarted() is not repeated if it throws.
        behaviour.started_ = true;
        world.guard(behaviour.name(), [&] { behaviour.onStarted(); });
    });
}

void Systems::stepPhysics() {
    // While physics runs, the clock's delta is the fixed step; the frame's own is put back at the
    // end.
    const float frameDelta = std::exchange(clock.delta, kPhysicsStepSeconds);
    physicsSeconds_ += frameDelta;
    // With a step of 0.02 and a frame of 0.05, this runs two steps and carries 0.01 over. A short
    // frame may run none.
    while (physicsSeconds_ + kTimeTolerance >= kPhysicsStepSeconds) {
        physicsSeconds_ -= kPhysicsStepSeconds;
        forEachStarted([](Behaviour& behaviour) { behaviour.onPhysicsStep(); });
        bodies.step(kPhysicsStepSeconds);
        contacts.stay();
    }
    clock.delta = frameDelta;
}

void Systems::advanceEffects() {
    world.forEachLive<Animator>(Phase::Animation, [this](Animator& animator) {
        world.guard(animator.object().name, [&] { animator.advance(clock.delta); });
    });
    world.forEachLive<ParticleSystem>(Phase::Particles,
                                      [this](ParticleSystem& particles) { particles.advance(clock.delta); });
    world.forEachLive<TrailRenderer>(Phase::Trails, [](TrailRenderer& trail) { trail.advance(); });
}

void Systems::setPaused(bool pause) {
    paused = pause;
    voices.setPaused(pause);
    forEachStarted([pause](Behaviour& behaviour) { behaviour.onAppPause(pause); });
}

void Systems::unloadScene(bool persistentToo) {
    unloading = true;
    world.destroyScene(persistentToo);
    world.finishDestruction();
    scheduler.sweep();
    unloading = false;
}

void Systems::loadNextScene() {
    // Cleared before building, so a scene requested during the build is kept for the next frame.
    const SceneInfo& next = *std::exchange(nextScene, nullptr);
    unloadScene(false);
    scene = &next;
    manifest = {};
    // The defaults are set before the build, so that what the scene chooses itself is not
    // overwritten.
    margin = kDefaultMargin;
    bodies.settings.reset();
    setViewOffset(Vec2(0));
    fitView();
    {
        const ManifestRecorder recorder(manifest);
        Stage stage;
        world.build(next.name, [&] { next.build(stage); });
    }
    finishBuilding();
    world.guard("scene change", [this] { sceneChanged(); });
}

void Systems::build(const SceneBuilder& builder) {
    {
        // Recorded as lasting, so that finishBuilding() adds it to the manifest of each later
        // scene too.
        const ManifestRecorder recorder(lasting_);
        Stage stage;
        world.build("builder", [&] { builder(stage); });
    }
    finishBuilding();
}

void Systems::fitView() {
    // For a landscape scene, a turning screen of 1080 by 1920 is measured as 1920 by 1080.
    const bool turned = screenTurns && (screen.x > screen.y) != (scene->orientation == Orientation::Landscape);
    const View view = viewFor(scene->orientation, turned ? Vec2{screen.y, screen.x} : screen);
    if (view == currentView()) return;
    setCurrentView(view);
    for (const auto& root : world.roots()) {
        if (root->stretches) root->resizeRect(view.size * root->pixel);
    }
}

void Systems::finishBuilding() {
    // Also finds the art of persistent objects, which were built earlier and so were not recorded
    // with this scene.
    listArt(world, manifest);
    for (const ArtUse& use : lasting_.art) manifest.add(use);
    for (const Sound sound : lasting_.sounds) manifest.add(sound);
    for (const Overlay* overlay : overlays) {
        for (const Art art : overlay->art()) manifest.add({art});
    }
    ++sceneLoads;
}

}  // namespace pipkin::detail
