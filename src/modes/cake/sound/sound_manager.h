#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The cake mode's one sound player. It lives beside the mode's controller for the whole visit, plays every click,
/// pop-up, typing, oven, fire, clap and step sound on a fixed set of sources, each operation with its own source and
/// volume rule, plays the bakery tune, and lowers that tune while a customer speaks.
class SoundManager : public Behaviour {
public:
    /// Empty outside the mode.
    static inline Ref<SoundManager> Instance;

    // The background music, on the manager's own object, and the effect sources.
    Ref<AudioSource> BgAudioSource;
    Ref<AudioSource> ClickAudioSource, GameOverAudioSource, PlayWithAudioSource, PlayWithAudioSourceAnVolume,
        PlayWithAudioSource2, PlayWithClipAudioSource, PlayWithClipAudioSource2, PlayWithClipAudioSource3,
        PlayWithClipAudioSource4, PlayWithClipAudioSource5, PlayWithAudioLoop;
    std::vector<Ref<AudioSource>> bgSounds;
    std::vector<Ref<AudioSource>> ClickAudioSources;

    // The mode's own clips. Steps pass these, or clips of their own, to the operations that take one.
    Sound buttonClickSound, buttonClickSoundMain, GameOverClip, CoinsClip, GameWinClip, popupopen, popupopen2,
        popupClose, PastCoatingClip, ToolFinash, MainpageParticleClickClip, BtnDropClip, OvenDoorOpen, OvenDOorClose,
        fireClip, FireOnClip, ClapingClip, TypingClip;

    bool isSound = true;
    /// How long the music takes to dip under a voice, and to come back.
    float fadeDuration = 0.25f;

    /// The eleven sources that play effects, as opposed to the music.
    std::vector<Ref<AudioSource>> effectSources() const;
    /// The sources whose loops belong to a step; they are stopped when a step scene is unloaded.
    std::vector<Ref<AudioSource>> stepLoopSources() const;

    // Plays, each on its own source (sound_playing.cpp).
    void PlayButtonClickSound();
    void PlayButtonClickSoundMain();
    void PlayCoinsSound();
    void PlaypopUpOpen();
    void PlaypopUpOpen2();
    void PlaypopupClose();
    void PlaypopupClose2();
    void PlayGameWinSound();
    void PlayGameOverSound();
    void PlayTextypingSound();
    void PlaySoundWithClip(Sound clip, float Volume);
    void PlaySoundWithClip2(Sound clip, float Volume);
    void PlaySoundWithClip3(Sound clip, float volume);
    void PlaySoundWithClipVolume(Sound clip, float volume);
    void PlaySoundWithClip5(Sound clip, float Volume);
    void PlaySoundWithClip6(Sound clip);
    void PlayClapingSound(Sound clip);
    void PlayFireSound(Sound clip);
    /// Leaves a sound that is still playing alone, so that calling it every frame of a rub keeps one loop going.
    void PlaySoundWithClipAndLoop(Sound clip, bool loop, float Volume);
    void PlaySoundWithClipAndLoop2(Sound clip, bool loop);
    void PlayCoatingRubSound();

    void StopSoundWithClipAndLoop();
    void StopSoundWithClipAndLoop2();
    void StopInGameLoop();

    // Muting (sound_manager.cpp). The stored keys "sound" and "music" mean off for any value but 0.
    void AudioSoundOfOn();
    void AudioMusicOfOn();
    void MuteSound();
    void UnMuteSound();
    void BackgroundSoundOf();
    void BackgroundSoundOn();
    void BgSoundLow();
    void BgSoundHigh();

    // The music's dip under a voice-over (music_dip.cpp).
    void fadeBgSound();
    /// Brings the music back once `clip` has been spoken.
    void FadeOutBgSound(Sound clip);

private:
    void onCreated() override;
    void onStarted() override;

    Routine rampMusic(float to);
    Routine returnAfter(float wait);

    TaskHandle ramp_;
    TaskHandle return_;
};

/// The mode's sound player, made with its sources, clips and tune when there is none yet.
SoundManager& ensureSoundManager();

/// The stored toggles of the settings panel.
namespace cakeSettings {
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kVibration = "vibration";
/// On for 0 or missing, off for any other value.
bool isOn(std::string_view key);
}  // namespace cakeSettings

}  // namespace pipkin
