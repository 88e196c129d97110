/*
 * Turns a seeded random stream into touches, back keys and pauses, posted to the engine tick by
 * tick. Each finger counts down the ticks of its gesture, and a new one is chosen only once it is
 * up. Stopping releases whatever is still held.
 */
#include "playtest/masher.h"

#include "core/props/scene_frame.h"
#include "platform/platform.h"

namespace pipkin::playtest {

using Kind = InputEvent::Kind;

bool Masher::onceIn(float seconds) {
    // The chance per tick is the tick's length over `seconds`, so it comes true about once in that
    // time.
    return random_.between(0, seconds) < kTickSeconds;
}

// Touches that all fell at random would hardly ever get a scene past its first step, so most go for something.
Vec2 Masher::somewhere() {
    // A draw under 3 with no hand shown falls through to the controls, and with no controls to a
    // random point.
    const int aim = random_.below(0, 10);
    if (aim < 3) {
        const auto hand = std::ranges::find_if(watcher_.hands(), &SeenHand::shown);
        if (hand != watcher_.hands().end()) return worldToView(hand->pressPoint());
    }
    if (aim < 7) {
        std::vector<Control> controls = liveControls();
        // Aiming at the back button would keep cutting scenes short; a random point can still hit
        // it.
        std::erase_if(controls, [](const Control& control) { return control.object->name == kBackButtonName; });
        if (!controls.empty()) return worldToView(random_.pick(controls).bounds.centre());
    }
    return {random_.between(0, viewSize().x), random_.between(0, viewSize().y)};
}

void Masher::putDown(Finger& finger) {
    const int gesture = random_.below(0, 10);
    const bool taps = gesture < 6, drags = gesture >= 7;
    finger.at = somewhere();
    finger.ticksLeft = taps ? random_.below(1, 8) : random_.below(8, 100);
    // A drag covers the way to a second point in equal steps: 200 pixels in 50 ticks is 4 a tick.
    // Drags last at least 8 ticks, so this never divides by zero.
    finger.step = drags ? (somewhere() - finger.at) / float(finger.ticksLeft) : Vec2(0);
}

void Masher::act(Engine& engine) {
    watcher_.look(engine.sceneLoads());
    if (awayTicks_ > 0 && --awayTicks_ == 0) engine.post({Kind::Resume});
    if (awayTicks_ == 0 && onceIn(20)) {
        engine.post({Kind::Pause});
        awayTicks_ = random_.below(1, 60);
    }
    if (onceIn(25)) engine.post({Kind::BackKey});

    for (int id = 0; id < int(fingers_.size()); ++id) {
        Finger& finger = fingers_[id];
        if (finger.ticksLeft > 0) {
            finger.at += finger.step;
            // The last tick of a gesture still moves the finger, then lifts it there.
            engine.post({--finger.ticksLeft > 0 ? Kind::PointerMove : Kind::PointerUp, id, finger.at});
        } else if (onceIn(id == 0 ? 0.15f : 1.5f)) {
            putDown(finger);
            engine.post({Kind::PointerDown, id, finger.at});
        }
    }
}

void Masher::stop(Engine& engine) {
    for (int id = 0; id < int(fingers_.size()); ++id) {
        // Zeroing the count makes a repeated call post nothing, as stop is called on many ticks in
        // a row.
        if (std::exchange(fingers_[id].ticksLeft, 0) > 0) engine.post({Kind::PointerUp, id, fingers_[id].at});
    }
    if (std::exchange(awayTicks_, 0) > 0) engine.post({Kind::Resume});
}

}  // namespace pipkin::playtest
