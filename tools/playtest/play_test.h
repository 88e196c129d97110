#pragma once

#include "app/game.h"
#include "core/hub/modes.h"
#include "platform/prefs.h"
#include "playtest/player.h"

namespace pipkin::playtest {

/// Throws for an unknown name.
const HubMode& modeNamed(std::string_view name);
/// Every name that `modeNamed` knows.
std::vector<std::string> knownModes();
/// The modes whose first scene is in the scene list.
std::vector<std::string> builtModes();
/// Every listed scene but the ad test scene, which has no end.
std::vector<std::string> playableScenes();

/// How one visit to a scene went.
struct Report {
    std::string scene;
    Tally tally;
    std::vector<std::string> errors;
    /// Empty when the scene was played until it was left.
    std::string failure;
    /// Mashed first; the scene must still be finished by following hands alone.
    bool mashed = false;

    bool passed() const { return failure.empty() && errors.empty() && tally.unhinted == 0; }
    std::string line() const;
};

/// Watches a play-test: to take pictures, or to measure.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void tick(Engine& engine) { engine.tick(); }
    virtual void moment(Engine&, std::string_view /*caption*/) {}
    virtual void waiting(Engine&) {}
    virtual void sceneEnded(Engine&, const Report&) {}
};

/// Launches the game, plays it scene by scene, and collects the errors that it logs.
class PlayTest {
public:
    /// Without preferences in `options`, they start empty and last as long as this does.
    explicit PlayTest(GameOptions options = {}, Observer* observer = nullptr);
    ~PlayTest();

    /// Opens a scene, mashes for that long, and plays until the scene is left.
    Report playScene(std::string_view name, float mashSeconds = 0);
    /// From a cold launch, or from the hub where the last mode ended, through the mode and back to the hub.
    /// It stops at the first scene that cannot be finished.
    std::vector<Report> playMode(const HubMode& mode);
    /// How many rows of its order the last mode played, which for a mode of several roads depends on the visit.
    std::size_t rowsPlayed() const { return rowsPlayed_; }
    /// Closes the game. The report holds what was logged as it shut down, which fails a run like any other error.
    Report shutDown();

    Game& game() { return *game_; }

private:
    void launch(std::string_view scene);
    void mash(std::string_view scene, float seconds);
    /// Plays the running scene; `card` is tapped first.
    Report playOut(std::string_view card = {});

    GameOptions options_;
    Prefs prefs_;
    Observer idle_;
    Observer& observer_;
    std::vector<std::string> errors_;
    std::unique_ptr<Game> game_;
    std::size_t rowsPlayed_ = 0;
};

}  // namespace pipkin::playtest
