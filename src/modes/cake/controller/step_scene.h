#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Goes in every step scene of the cake mode. The vibration and the looping sounds of a step play on objects that
/// outlive it, so when the child leaves mid-step they would go on over the home screen: this ends them as the
/// scene is unloaded.
class StepScene : public Behaviour {
private:
    void onDestroyed() override;
};

}  // namespace pipkin
