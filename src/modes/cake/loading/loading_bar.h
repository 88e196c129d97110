#pragma once

#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

/// Fills a bar from empty over a set time, and then stays full.
class LoadingBar : public Behaviour {
public:
    Ref<SpriteRenderer> LoadingBarImage;
    float LoadingDuration = 7;

private:
    void onStarted() override;
    void onUpdate() override;
};

}  // namespace pipkin
