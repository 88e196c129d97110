/*
 * Points a source at a new clip and plays it, leaving its mute flag alone.
 */
#include "modes/cake/sound/utilities.h"

namespace pipkin {

void Utilities::PlaySFX(const Ref<AudioSource>& source, Sound clip, float volume, bool loop) {
    if (!source) return;
    source->loop = loop;
    source->setVolume(volume);
    source->clip = clip;
    source->play();
}

}  // namespace pipkin
