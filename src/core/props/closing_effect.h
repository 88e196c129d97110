#pragma once

#include "platform/stage.h"

namespace pipkin {

/// Marks the curtain that closes a scene. While it is shown it takes all UI touches, and hands keep still and quiet.
class ClosingEffect : public Component {
public:
    static bool isShown() { return shown && shown->isLive(); }

private:
    static inline Ref<ClosingEffect> shown;

    void onEnabled() override { shown = this; }
};

/// Confetti, curtains and a smiling star, over two seconds. Inactive: activate it to play it.
Node closingEffect(Stage& stage);

}  // namespace pipkin
