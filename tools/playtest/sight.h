#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/props/hint.h"
#include "platform/object.h"

/// The play-tester. It sees what is on the screen and touches it, and knows nothing of any scene.
namespace pipkin::playtest {

/// Something that would answer a touch.
struct Control {
    Ref<Object> object;
    /// In the world.
    Rect bounds;
};

/// The button, or the collider with a behaviour, that a press at that world point would reach.
std::optional<Control> controlAt(Vec2 world);
/// Every control that can be reached at its middle.
std::vector<Control> liveControls();
/// Why a hand should not point there; empty when it may.
std::string whyNotATarget(Vec2 world);

/// A hint hand as it has been seen so far. Points are in the world.
struct SeenHand {
    Ref<Hint> hint;
    bool shown = false;
    float shownSeconds = 0;
    Vec2 appearedAt{0};
    Vec2 fingertip{0};
    /// How long the fingertip has stayed near `restingAt`.
    float stillSeconds = 0;
    Vec2 restingAt{0};
    /// True in the one frame in which a drag hand, having landed, is gone.
    bool justLanded = false;
    /// The number of the gesture that last followed it.
    int lastFollowed = -1;

    bool drags() const { return hint->gesture == Gesture::Drag; }
    Vec2 pressPoint() const { return drags() ? appearedAt : fingertip; }
};

/// Keeps an eye on every hint hand of the running scene.
class HandWatcher {
public:
    /// Once after every tick.
    void look(int sceneLoads);
    std::vector<SeenHand>& hands() { return hands_; }

private:
    void discover(const Object& object);

    std::vector<SeenHand> hands_;
    int sceneLoads_ = -1;
    int looks_ = 0;
};

}  // namespace pipkin::playtest
