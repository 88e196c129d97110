#pragma once

#include "modes/pasta_pancake/kit/normalize_position.h"
#include "modes/pasta_pancake/pasta/effects.h"
#include "platform/audio.h"

namespace pipkin {

// The pancake scenes' copies of the pasta effects, which behave alike.
using PanCakeMoveToFro = Pasta::MoveToFro;
using PanCakeshake = Pasta::shake1;
using PanCakeNormalizePosition = Harlune_Developer::NormalizePosition;

/// Plays a clip on its object's sound.
class PanCakePlaySound : public Behaviour {
public:
    Ref<AudioSource> Sound;

    void PlayAudio(pipkin::Sound clip);

private:
    void onCreated() override;
};

/// Plays its clip once after `waitTime`, or with `loopCheck` every `loopWaitTime` from then on; with `playOnAwake`
/// also at its start.
class PanCakeSoundPlayTime1 : public Behaviour {
public:
    bool playOnAwake = false;
    bool loopCheck = false;
    float waitTime = 1;
    float loopWaitTime = 0;
    Sound sound01;

private:
    void onStarted() override;
    void onUpdate() override;
    void play();

    Ref<AudioSource> audioSource_;
    float timer_ = 0;
    float loopTime_ = 0;
};

}  // namespace pipkin
