#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// Shows an item's shadow on the counter only while the item rests there, not while the child carries it.
class RestingShadow : public Behaviour {
public:
    Ref<Object> shadow;

private:
    void onPress() override { show(false); }
    void onRelease() override { show(true); }
    void show(bool on) const {
        if (shadow) shadow->setActive(on);
    }
};

}  // namespace pipkin::Pasta
