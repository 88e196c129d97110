#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/services/haptics.h"

namespace pipkin {

void GameController::PlayHaptic() {
    startVibrating = true;
    start(hapticLoop());
}

void GameController::StopHeptic() {
    startVibrating = false;
}

Routine GameController::hapticLoop() {
    if (vibrationValue != 0) co_return;
    while (startVibrating) {
        haptics().pulse(Haptics::Impact::Medium);
        co_await nextFrame();
    }
}

void GameController::stopStepLoops() {
    StopHeptic();
    for (const Ref<AudioSource>& source : stepLoops) {
        if (source) source->stop();
    }
    // A loop left on the sound player would also keep the next step's loop off its source.
    if (SoundManager::Instance) {
        for (const Ref<AudioSource>& source : SoundManager::Instance->stepLoopSources()) {
            if (source) source->stop();
        }
    }
}

}  // namespace pipkin
