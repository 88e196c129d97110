#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Gives a lever of the slush machine the feel of being pulled: it dips under the finger with a click.
class SlushLever : public Behaviour {
private:
    void onPress() override;
};

}  // namespace pipkin
