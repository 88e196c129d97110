#pragma once

#include <functional>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/steps/dough_rolling.h"

namespace pipkin {

/// Scenes whose step is a rolling pin held down on dough.
class RollingTest : public CakeTest {
protected:
    Vec2 pinAt() { return object("touch area").position(); }

    /// Presses the pin as soon as its touch area is there, while the pin still comes in, and holds on past its
    /// arrival: the press does nothing.
    void pressBeforeItIsInPlace(const DoughRolling& pin) {
        ASSERT_TRUE(runUntil([&] { return object("touch area").isActive(); }, 3));
        tick();
        press(pinAt());
        ASSERT_TRUE(runUntil([&] { return pin.CandragAble; }, 1));
        run(0.5f);
        EXPECT_FALSE(pin.held());
        release();
    }

    /// Rolls to the end each way a rolling step may end: not allowed to ask for an interstitial, the ads switched
    /// off, and asking, which leads through call-back `callBack` to `askedScene`. Otherwise the level's controller
    /// leads on, to "Oven" once `sendOn` has set its next scene there, so that the path shows.
    void checkTheEnds(const std::function<DoughRolling&()>& pinInPlace, const std::function<void()>& sendOn,
                      std::string_view askedScene, int callBack) {
        struct Case {
            bool canInter;
            int adValue;
            std::string_view scene;
        };
        for (const Case& c : {Case{false, 1, "Oven"}, Case{true, 0, "Oven"}, Case{true, 1, askedScene}}) {
            SCOPED_TRACE(fmt::format("canInter {} ad value {}", c.canInter, c.adValue));
            DoughRolling& pin = pinInPlace();
            pin.canInter = c.canInter;
            controller().FixedOrVariableAdValue = c.adValue;
            sendOn();
            press(pinAt());
            ASSERT_TRUE(runUntil([&] { return pin.ended(); }, 6));
            release();
            ASSERT_TRUE(runUntilScene(c.scene, 2));
            if (c.scene == askedScene) {
                EXPECT_EQ(controller().AfterCallingInterstatialads, callBack);
            }
        }
    }
};

}  // namespace pipkin
