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
    /// Where Play leads.
    static constexpr std::string_view kFirstScene = "2 Scene_Shopping";

    Ref<Object> Logo, PlayButton, RateUs, MoreGames, PrivacyPolicy, SoundOnOff;
    Sound MainMeniClip;
    /// Points at Play once the buttons have come in.
    Ref<Object> playHand;

    void ButtonIn1();
    void ButtonTrue();
    void ButtonFalse();
    void ClickOnSoundOnOff();
    void ClickOnPlayButton();

    /// A dialog lies over the menu: the exit dialog, the video confirmation or the no-internet panel.
    static bool isPopupOpen();

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    void showSoundFace() const;
};

}  // namespace pipkin::Donuts
