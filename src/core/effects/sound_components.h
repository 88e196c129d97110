#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"

namespace pipkin {

/// Starts and stops audio sources by the names of their objects.
class SoundController {
public:
    static SoundController& Inst();

    /// Leaves it alone when it is playing already.
    void SoundPlaying(std::string_view SName);
    void SoundStop(std::string_view SName);
};

/// Plays a sound on its object's audio source after a wait, once or again and again.
class SoundPlayTime2 : public Behaviour {
public:
    Sound sound01;
    /// Plays at once instead of after `waitTime`.
    bool playOnAwake = false;
    float waitTime = 1;
    /// Repeats every `loopWaitTime` seconds.
    bool loopCheck = false;
    float loopWaitTime = 0;
    /// Keeps the timed plays silent.
    bool flag = false;

private:
    void onStarted() override;
    void onUpdate() override;
    void play();

    float timer = 0;
    float loopTime = 0;
};

/// Repeats a spoken prompt for as long as its hint is shown.
class indicatorWithVoiceOver : public Behaviour {
public:
    Ref<AudioSource> voiceOver;
    bool startIndiRightNow = false;

    void callVoiceOver() { voiceOver->play(); }

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace pipkin
