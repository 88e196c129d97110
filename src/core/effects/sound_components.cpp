/*
 * Plays audio sources on request, on a timer or for as long as an object is enabled. The timed
 * player counts frames' time in onUpdate, and play() sets the next wait or removes the behaviour.
 */
#include "core/effects/sound_components.h"

#include "platform/clock.h"

namespace pipkin {

SoundController& SoundController::Inst() {
    // Built on the first call and shared by all callers.
    static SoundController inst;
    return inst;
}

void SoundController::SoundPlaying(std::string_view SName) {
    const auto source = findObject(SName)->get<AudioSource>();
    if (!source->isPlaying()) source->play();
}

void SoundController::SoundStop(std::string_view SName) {
    findObject(SName)->get<AudioSource>()->stop();
}

void SoundPlayTime2::onStarted() {
    object().get<AudioSource>()->autoPlay = playOnAwake;
    if (playOnAwake) play();
}

void SoundPlayTime2::onUpdate() {
    loopTime -= gameClock().delta;
    timer += gameClock().delta;
    // `timer` is never reset, so waitTime only holds back the start and loopTime spaces the
    // repeats. With waitTime 1 and loopWaitTime 3 the sound plays at about 1, 4 and 7 seconds.
    if (timer >= waitTime && !flag && loopTime <= 0) play();
}

void SoundPlayTime2::play() {
    const auto source = object().get<AudioSource>();
    source->clip = sound01;
    source->play();
    loopTime = loopWaitTime;
    // A single play removes the behaviour, so onUpdate cannot start it again.
    if (!loopCheck) destroy();
}

void indicatorWithVoiceOver::onEnabled() {
    constexpr float kRepeatSeconds = 5;
    if (!voiceOver) return;
    voiceOver->setVolume(1);
    invokeRepeating(&indicatorWithVoiceOver::callVoiceOver, startIndiRightNow ? 0 : 0.5f, kRepeatSeconds);
}

void indicatorWithVoiceOver::onDisabled() {
    // Muted, not stopped; onEnabled turns the volume up again.
    if (voiceOver) voiceOver->setVolume(0);
    cancelInvoke();
}

}  // namespace pipkin
