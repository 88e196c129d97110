#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// The stove's button. Once its step has come, every press lights the flame and is reported with its count; the
/// first also puts away its hand and brings up the next step.
class StoveSwitch : public Behaviour {
public:
    /// Shown while the stove is waiting to be lit.
    Ref<Object> hand;

    void pressed();

private:
    bool lit_ = false;
};

}  // namespace pipkin::Pasta
