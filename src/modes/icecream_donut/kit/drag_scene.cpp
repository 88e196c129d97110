/*
 * Stops the hints on a touch and restarts them on the lift, while showHintNow allows.
 */
#include "modes/icecream_donut/kit/drag_scene.h"

#include "platform/input.h"

namespace pipkin {

void DragScene::pauseHintsWhileTouched() {
    if (!showHintNow) return;
    if (input().pointerWentDown) CancelInvokeRepeating();
    if (input().pointerWentUp) playInvokeRepeating();
}

}  // namespace pipkin
