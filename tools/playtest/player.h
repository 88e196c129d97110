#pragma once

#include <set>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/random.h"
#include "playtest/sight.h"

namespace pipkin::playtest {

/// A reason why a child could not have gone on.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What playing took.
struct Tally {
    float seconds = 0;
    int gestures = 0;
    int unhinted = 0;
    /// What the first step without a hand tapped.
    std::string firstUnhinted;
};

/// Does what the hint hands show, through pointer events alone.
class Player {
public:
    /// Hears of the moments that are worth a picture.
    std::function<void(std::string_view caption)> onMoment;
    /// Called when the game is waiting for a gesture, just before it is made.
    std::function<void()> onWaiting;

    /// `tick` advances the engine by one tick.
    Player(Engine& engine, std::function<void()> tick, std::uint64_t seed = 1);

    /// Follows the hands until `done`, which is asked after every tick. Throws `Failure` when that cannot be.
    void playUntil(const std::function<bool()>& done);
    /// Waits until the control of that name can be reached, following any hand that shows meanwhile, then taps it.
    void tapControl(std::string_view name);

    const Tally& tally() const { return tally_; }

private:
    void tick();
    void wait(float seconds);
    void moment(std::string_view caption);
    void noteProgress();

    void takeTurn();
    void follow(SeenHand& hand);
    SeenHand* readyHand();
    void checkHands();
    void tapUnhinted();

    void perform(Gesture gesture, Vec2 from, Vec2 to);
    void point(InputEvent::Kind kind, Vec2 world);
    void sweep(float seconds, const std::function<Vec2(float progress)>& path);

    Engine& engine_;
    std::function<void()> tick_;
    Random random_;
    HandWatcher watcher_;

    const std::function<bool()>* done_ = nullptr;
    bool finished_ = false;
    Tally tally_;
    /// The spots followed and the sounds heard so far: a new one is a sign of progress.
    std::set<std::pair<int, int>> spots_;
    std::set<std::uint32_t> sounds_;
    float sinceNewSpot_ = 0;
    float sinceSignOfLife_ = 0;
    float sinceMoment_ = 0;
    float misleadingSeconds_ = 0;
};

}  // namespace pipkin::playtest
