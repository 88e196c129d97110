#include "platform/services/haptics.h"
#include "host/services/stand_ins.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using Haptic = GameTest;

TEST_F(Haptic, PulsesReachTheDesktopsStandInWhichCountsThemByStrength) {
    launch("GameSelection");
    haptics().pulse(Haptics::Impact::Medium);
    haptics().pulse(Haptics::Impact::Medium);
    haptics().pulse(Haptics::Impact::Heavy);
    const LocalHaptics& motor = game->standIns().haptics;
    EXPECT_EQ(motor.pulses(Haptics::Impact::Medium), 2);
    EXPECT_EQ(motor.pulses(Haptics::Impact::Heavy), 1);
    // A strength never sent must read 0, so pulses cannot leak between counts.
    EXPECT_EQ(motor.pulses(Haptics::Impact::Light), 0);
}

}  // namespace
}  // namespace pipkin
