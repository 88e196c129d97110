/*
 * Turns the hub's toggle, which is true for silence, into a master volume of 0 or 1.
 */
#include "core/kit/sound_switch.h"

#include "core/hub/game_selection.h"
#include "platform/audio.h"

namespace pipkin {

void applySoundSwitch() {
    setMasterVolume(GameSelection::soundToggle ? 0 : 1);
}

}  // namespace pipkin
