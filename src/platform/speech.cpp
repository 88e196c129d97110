/*
 * Reads or stops whichever voice the shared `voices` names as its speaker at the time of the call.
 */
#include "platform/speech.h"

#include "platform/internal/systems.h"

namespace pipkin {

float speechSecondsLeft() {
    const detail::Voices& voices = detail::systems().voices;
    return voices.secondsLeft(voices.speaker());
}

void stopSpeech() {
    detail::Voices& voices = detail::systems().voices;
    voices.stop(voices.speaker());
}

}  // namespace pipkin
