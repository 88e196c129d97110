// The music dips under a customer's voice and comes back once she has spoken.

#include <algorithm>

#include "modes/cake/sound/sound_manager.h"
#include "platform/clock.h"

namespace pipkin {

namespace {
constexpr float kUnderVoice = 0.2f;
constexpr float kFull = 1;
}  // namespace

void SoundManager::fadeBgSound() {
    ramp_.stop();
    ramp_ = start(rampMusic(kUnderVoice));
}

void SoundManager::FadeOutBgSound(Sound clip) {
    // The newest voice decides when the music comes back.
    return_.stop();
    return_ = start(returnAfter(clip ? clip.seconds() : 0));
}

Routine SoundManager::returnAfter(float wait) {
    co_await seconds(wait);
    ramp_.stop();
    ramp_ = start(rampMusic(kFull));
}

Routine SoundManager::rampMusic(float to) {
    if (!BgAudioSource) co_return;
    const float from = BgAudioSource->volume();
    float t = 0;
    while (t < fadeDuration) {
        co_await nextFrame();
        t += gameClock().delta;
        if (!BgAudioSource) co_return;
        BgAudioSource->setVolume(from + std::clamp(t / fadeDuration, 0.0f, 1.0f) * (to - from));
    }
    BgAudioSource->setVolume(to);
}

}  // namespace pipkin
