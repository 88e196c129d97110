#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"

namespace pipkin {

/// The little cook, watching from behind a counter. She cheers when told to, and when she is touched.
class Onlooker : public Behaviour {
public:
    Ref<Animator> hop;

    void cheer() { hop->restart(); }

private:
    void onPress() override;
};

/// She shows from the waist up, 400 pixels high. `edge` is the point of the counter's far edge that she stands behind.
Onlooker& addOnlooker(Node parent, Vec2 edge);

}  // namespace pipkin
