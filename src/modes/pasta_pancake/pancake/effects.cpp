/*
 * Plays clips through the object's own AudioSource, either on request or by the clock; without a
 * source nothing sounds.
 */
#include "modes/pasta_pancake/pancake/effects.h"

#include "platform/clock.h"

namespace pipkin {

void PanCakePlaySound::onCreated() {
    if (!Sound) Sound = object().get<AudioSource>();
}

void PanCakePlaySound::PlayAudio(pipkin::Sound clip) {
    if (!Sound) return;
    Sound->clip = clip;
    Sound->play();
}

void PanCakeSoundPlayTime1::onStarted() {
    audioSource_ = object().get<AudioSource>();
    loopTime_ = loopWaitTime;
    if (audioSource_) audioSource_->autoPlay = playOnAwake;
    if (!playOnAwake) {
        loopTime_ = 0;
        return;
    }
    play();
    if (!loopCheck) destroy();
}

void PanCakeSoundPlayTime1::onUpdate() {
    loopTime_ -= gameClock().delta;
    timer_ += gameClock().delta;
    // timer_ is never reset, so waitTime holds back only the first timed play. Looping with
    // playOnAwake, waitTime 3 and loopWaitTime 2, it plays at about 0, 3, 5 and 7 seconds.
    if (timer_ < waitTime || loopTime_ > 0) return;
    play();
    loopTime_ = loopWaitTime;
    if (!loopCheck) destroy();
}

void PanCakeSoundPlayTime1::play() {
    if (!audioSource_) return;
    audioSource_->clip = sound01;
    audioSource_->play();
}

}  // namespace pipkin
