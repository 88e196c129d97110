#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"

namespace pipkin {

/// The little cook, watching from behind a counter. She cheers when told to, and when she is touched.
class Onlooker : public Behaviour {
public:
    /// What she stands on, within the window that hides her legs.
    Ref<Object> seat;
    Ref<Animator> hop;

    void cheer() { hop->restart(); }
    void chew() { hop->restart("chew"); }

private:
    void onPress() override;
};

/// She shows from the waist up, 400 pixels high at `size` 1. `edge` is the point of the counter's far edge that she
/// stands behind.
Onlooker& addOnlooker(Node parent, Vec2 edge, float size = 1);

}  // namespace pipkin
