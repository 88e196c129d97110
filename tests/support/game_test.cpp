#include "support/game_test.h"

namespace pipkin {

void GameTest::launch(std::string_view scene) {
    game.reset();
    options.prefs = &saved;
    options.firstScene = scene;
    game = std::make_unique<Game>(options);
    tick();
}

}  // namespace pipkin
