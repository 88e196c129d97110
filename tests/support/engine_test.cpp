/*
 * Wraps an engine in a test fixture that plays it by hand-fed input and simulated time. Time
 * passes through `tick`: `run`, `runUntil` and the pointer helpers all end up there, and after
 * each engine frame it collects the sounds that frame started. The pointer helpers post one event
 * and then tick, so the engine has run a frame on it before the next line of the test. Log lines
 * arrive through a sink that lives as long as the fixture and are sorted by level.
 */
#include "support/engine_test.h"

#include "platform/internal/systems.h"
#include "playtest/player.h"

namespace pipkin {

std::string builtAssetFolder() {
    return PIPKIN_ASSETS;
}

SimulationTest::SimulationTest() {
    setAssetFolder(builtAssetFolder());
    log::setSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors_.emplace_back(line);
        if (level == log::Level::Warning) warnings.emplace_back(line);
        if (level == log::Level::Info) diagnostics.emplace_back(line);
    });
}

SimulationTest::~SimulationTest() {
    log::setSink({});
    // `EngineTest` owns its engine in the derived class, so that engine is already destroyed here
    // and errors from its teardown count too.
    EXPECT_THAT(errors_, testing::IsEmpty()) << "the game logged errors";
}

void SimulationTest::tick(int count) {
    for (int i = 0; i < count; ++i) {
        engine().tick();
        for (const SoundCommand& command : engine().soundCommands()) {
            if (command.kind == SoundCommand::Kind::Play) soundsPlayed.push_back(command.sound.name());
        }
    }
}

void SimulationTest::run(float seconds) {
    tick(int(std::lround(seconds / kTickSeconds)));
}

bool SimulationTest::runUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before the first tick, so one that already holds costs no frame. The
    // test after the loop catches one that comes true in the last frame.
    for (float waited = 0; waited < atMostSeconds && !condition(); waited += kTickSeconds) tick();
    return condition();
}

bool SimulationTest::runUntilScene(std::string_view name, float atMostSeconds) {
    return runUntil([&] { return activeScene().name == name; }, atMostSeconds);
}

void SimulationTest::press(Vec2 world, int finger) {
    // The view position is kept so that `release` can lift the finger where it last was. `finger`
    // indexes an array of eight, so it must be 0 to 7.
    engine().post({InputEvent::Kind::PointerDown, finger, fingers_[finger] = worldToView(world)});
    tick();
}

void SimulationTest::moveTo(Vec2 world, int finger) {
    engine().post({InputEvent::Kind::PointerMove, finger, fingers_[finger] = worldToView(world)});
    tick();
}

void SimulationTest::release(int finger) {
    engine().post({InputEvent::Kind::PointerUp, finger, fingers_[finger]});
    tick();
}

void SimulationTest::tap(Vec2 world) {
    press(world);
    release();
}

void SimulationTest::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 30;
    press(from);
    // One frame per step: step 15 is half way, and step 30 gives a blend factor of exactly 1.
    for (int step = 1; step <= kSteps; ++step) moveTo(blend(from, to, float(step) / kSteps));
    run(0.4f);
    release();
}

void SimulationTest::send(InputEvent::Kind kind) {
    engine().post({kind});
    tick();
}

void SimulationTest::followHandsUntil(const std::function<bool()>& condition) {
    playtest::Player player(engine(), [this] { tick(); });
    player.playUntil(condition);
    EXPECT_EQ(player.tally().unhinted, 0);
}

void SimulationTest::followHandsToScene(std::string_view name) {
    followHandsUntil([&] { return activeScene().name == name; });
}

Object& SimulationTest::object(std::string_view name) {
    // An active object wins over an inactive one; failing that, the first match in root order is
    // taken.
    if (const Ref<Object> active = findObject(name)) return *active;
    for (const auto& root : detail::systems().world.roots()) {
        if (root->name == name) return *root;
        if (const Ref<Object> found = root->findChild(name)) return *found;
    }
    throw std::logic_error("there is no object named '" + std::string(name) + "'");
}

void EngineTest::relaunch(EngineSetup setup) {
    // The old engine goes first; assigning straight over it would build the new one while the old
    // still lived.
    engine_.reset();
    engine_ = std::make_unique<Engine>(std::move(setup));
}

}  // namespace pipkin
