#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// The switch on the mixer, the last step of the making scene: its first press sets the mixer going.
class MixerSwitch : public Behaviour {
private:
    void onPress() override;
};

}  // namespace pipkin::Pasta
