/*
 * Connects the host to the simulation: input is queued or noted between ticks, ticks advance the
 * game, and sound commands and the draw list are then read out. The host either calls tick for one
 * fixed step or hands real time to step, which turns it into whole ticks. The free functions at
 * the end give game code access to the current systems without passing an engine around.
 */
#include "platform/engine.h"

#include <stdexcept>

#include "platform/internal/systems.h"
#include "platform/overlay.h"

namespace pipkin {

Engine::Engine(EngineSetup setup) : systems_(std::make_unique<detail::Systems>(std::move(setup))) {}

Engine::~Engine() = default;

void Engine::build(const SceneBuilder& builder) {
    systems_->build(builder);
}

void Engine::addOverlay(Overlay& overlay) {
    // Only the address is kept, so the overlay must live as long as the engine may draw it.
    systems_->overlays.push_back(&overlay);
}

void Engine::post(const InputEvent& event) {
    switch (event.kind) {
        // Resume leaves wasHidden set, so a pause and resume posted between two ticks can still be
        // noticed by the next.
        case InputEvent::Kind::Pause: systems_->hidden = systems_->wasHidden = true; break;
        case InputEvent::Kind::Resume: systems_->hidden = false; break;
        default: systems_->pointers.queue.push_back(event);
    }
}

void Engine::tick() {
    systems_->tick();
    systems_->voices.publish();
}

int Engine::step(double seconds) {
    constexpr int kMostTicks = 5;
    double& unspent = systems_->unspentSeconds;
    // Time beyond five ticks is dropped, so after a stall of a second the game runs five ticks
    // instead of sixty.
    unspent = std::min(unspent + seconds, double(kMostTicks) * kTickSeconds);
    int ticks = 0;
    // With 0.05 seconds the third tick would just miss through rounding; the tolerance lets it
    // run, and the tiny negative rest carries over.
    for (; unspent + kTimeTolerance >= kTickSeconds; ++ticks) {
        unspent -= kTickSeconds;
        systems_->tick();
    }
    // Published once after all the ticks, and also when none was due.
    systems_->voices.publish();
    return ticks;
}

void Engine::setScreen(Vec2 size, bool turnsWithScene) {
    systems_->screen = size;
    systems_->screenTurns = turnsWithScene;
    systems_->fitView();
}

Orientation Engine::orientation() const {
    return systems_->scene->orientation;
}

const DrawList& Engine::draw() {
    // The world's drawings come first, so overlays lie on top of them, in the order they were
    // added.
    DrawList& list = systems_->frameBuilder.build(systems_->world);
    list.viewSize = viewSize();
    list.margin = systems_->margin;
    Painter painter(list);
    for (const Overlay* overlay : systems_->overlays) overlay->draw(painter);
    return list;
}

std::span<const SoundCommand> Engine::soundCommands() const {
    return systems_->voices.commands();
}
int Engine::sceneLoads() const {
    return systems_->sceneLoads;
}
std::span<const ArtUse> Engine::sceneArt() const {
    return systems_->manifest.art;
}
std::span<const Sound> Engine::sceneSounds() const {
    return systems_->manifest.sounds;
}
bool Engine::paused() const {
    return systems_->paused;
}
bool Engine::quitRequested() const {
    return systems_->application.quitRequested;
}

Application& application() {
    return detail::systems().application;
}
Clock& gameClock() {
    return detail::systems().clock;
}
Input& input() {
    return detail::systems().pointers.input;
}
Random& rng() {
    return detail::systems().random;
}

Prefs& prefs() {
    detail::Systems& all = detail::systems();
    // A launch without a store falls back to preferences kept by the systems, whereas missing
    // services throw.
    return all.setup.prefs ? *all.setup.prefs : all.memoryPrefs;
}

Services& services() {
    Services* given = detail::systems().setup.services;
    if (!given) throw std::logic_error("this launch has no services");
    return *given;
}

}  // namespace pipkin
