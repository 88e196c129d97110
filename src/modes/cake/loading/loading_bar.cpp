/*
 * Adds each frame's share of LoadingDuration to the image's fill, capped at 1.
 */
#include "modes/cake/loading/loading_bar.h"

#include <algorithm>

#include "platform/clock.h"

namespace pipkin {

void LoadingBar::onStarted() {
    LoadingBarImage->fillAmount = 0;
}

void LoadingBar::onUpdate() {
    if (LoadingBarImage->fillAmount >= 1) return;
    // With a duration of 2.9 s, a frame of 0.1 s adds about 0.034.
    LoadingBarImage->fillAmount = std::min(1.0f, LoadingBarImage->fillAmount + gameClock().delta / LoadingDuration);
}

}  // namespace pipkin
