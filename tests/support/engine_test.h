#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/platform.h"

namespace pipkin {

/// Where the build has put the drawings and sounds.
std::string builtAssetFolder();

/// Drives a running engine as a player would, and fails the test on any error that the game logs.
class SimulationTest : public testing::Test {
protected:
    SimulationTest();
    ~SimulationTest() override;

    virtual Engine& engine() = 0;

    void tick(int count = 1);
    void run(float seconds);
    /// Returns whether it came true in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float atMostSeconds = 30);
    [[nodiscard]] bool runUntilScene(std::string_view name, float atMostSeconds = 30);

    /// Each takes world points and lets the frames pass in which the game sees it.
    void press(Vec2 world, int finger = 0);
    void moveTo(Vec2 world, int finger = 0);
    void release(int finger = 0);
    void tap(Vec2 world);
    void tap(Target target) { tap(target->position()); }
    void drag(Vec2 from, Vec2 to);
    void drag(Target from, Target to) { drag(from->position(), to->position()); }
    void send(InputEvent::Kind kind);
    void pressBackKey() { send(InputEvent::Kind::BackKey); }

    /// Does what the hint hands show until the condition holds. Fails the test when they do not get there.
    void followHandsUntil(const std::function<bool()>& condition);
    void followHandsToScene(std::string_view name);

    /// The first object of that name, preferring an active one. Throws when there is none.
    Object& object(std::string_view name);
    /// The errors logged since the last call, which no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    std::vector<std::string> warnings;
    /// Written only while the log is on.
    std::vector<std::string> diagnostics;
    /// The name of every sound that was started, in order.
    std::vector<std::string> soundsPlayed;

private:
    std::vector<std::string> errors_;
    Vec2 fingers_[8]{};
};

/// A bare engine with no scene and no services.
class EngineTest : public SimulationTest {
protected:
    EngineTest() { relaunch(); }

    Engine& engine() override { return *engine_; }
    void relaunch(EngineSetup setup = {});
    void build(const SceneBuilder& builder) { engine().build(builder); }

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace pipkin
