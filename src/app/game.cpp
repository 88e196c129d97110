/*
 * Wires one launch of the game together. The constructor makes the services, hands them to the
 * engine, registers the modes and attaches the services, then builds the persistent players. With
 * the ad facade on, the persistent services follow, and the first scene loads last, once all of
 * this is in place.
 */
#include "app/game.h"

#include "core/kit/players.h"
#include "host/services/stand_ins.h"
#include "modes/burger/burger_mode.h"
#include "modes/cake/cake_mode.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/numbered_donut/numbered_mode.h"
#include "modes/pasta_pancake/pancake_mode.h"
#include "modes/pasta_pancake/pasta_mode.h"
#include "monetization/ads_manager.h"
#include "monetization/persistent_services.h"

namespace pipkin {
namespace {

/// Enough for the events that scenes send off the main thread.
constexpr int kTaskWorkers = 2;

std::unique_ptr<StandIns> makeStandIns(const GameOptions& options) {
    const Delivery delivery = options.threadedServices ? Delivery::OwnThread : Delivery::SameThread;
    auto standIns = std::make_unique<StandIns>(options.dataDir, delivery);
    standIns->device.browser = options.openLink;
    if (options.prepareServices) options.prepareServices(*standIns);
    return standIns;
}

// The splash starts the ad layer itself.
void startAdLayerUnlessSplash(const std::string& firstScene) {
    // An empty name and the splash's own name both lead to scene 0, so both return here. Past this
    // line AdsManager::Instance is dereferenced, so the persistent services must be built first.
    if (firstScene.empty() || findScene(firstScene) == findScene(0)) return;
    AdsManager::Instance->Initialize_AdNetworks();
}

}  // namespace

// Member order matters: standIns_ is declared before engine_, so the services exist when the
// engine takes their address, and they are destroyed after it.
Game::Game(GameOptions options)
    : standIns_(makeStandIns(options)),
      engine_({.scenes = std::move(options.scenes),
               .prefs = options.prefs,
               .services = &standIns_->services,
               .seed = options.seed,
               .buttonSound = "common/tap",
               .taskWorkers = options.threadedServices ? kTaskWorkers : 0}) {
    engine_.setScreen(options.screen, true);
    registerIceCreamAndDonutModes();
    registerBurgerMode();
    registerCakeMode();
    registerPastaMode();
    registerPancakeMode();
    registerNumberedDonut();
    standIns_->attach(engine_);
    engine_.build(addPersistentPlayers);
    if (options.adFacade) {
        engine_.build(addPersistentServices);
        startAdLayerUnlessSplash(options.firstScene);
    }
    options.firstScene.empty() ? loadScene(0) : loadScene(options.firstScene);
}

Game::~Game() {
    // This body runs before the members are destroyed, so the courier stops while the engine and
    // the services still exist.
    standIns_->courier.stop();
}

}  // namespace pipkin
