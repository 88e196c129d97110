#include "app/game.h"

#include "modes/burger/burger_mode.h"

namespace pipkin {

Game::Game(GameOptions options)
    : engine_({.scenes = std::move(options.scenes),
               .prefs = options.prefs,
               .seed = options.seed,
               .buttonSound = "common/tap"}) {
    registerBurgerMode();
    options.firstScene.empty() ? loadScene(0) : loadScene(options.firstScene);
}

}  // namespace pipkin
