#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin::Donuts {

/// The menu of the numbered donut game, "0 MainMenu": its buttons drop in one after another, Play opens the shop,
/// the sound switch turns the game's sound off or on, and Back returns to the hub.
class MainMenuDonut : public Behaviour {
public:
    /// Its sound is on. Each background-music object sets this from the hub's switch.
    static inline PerRun<bool> ss{true};

    Ref<Object> Logo, PlayButton, RateUs, MoreGames, PrivacyPolicy, SoundOnOff;
    Sound MainMeniClip;

    void ButtonIn1();
    void ButtonTrue();
    void ButtonFalse();
    void ClickOnSoundOnOff();
    void ClickOnPlayButton();

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
};

}  // namespace pipkin::Donuts
