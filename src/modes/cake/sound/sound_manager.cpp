/*
 * Creates the cake mode's sound player with its sources and clips, and controls whether they are
 * heard and how loud the music is. ensureSoundManager builds a manager when none is registered and
 * otherwise hands back the one in Instance. On start the registered manager begins the tune and
 * applies the stored toggles, while a duplicate does nothing. The toggles act through each
 * source's mute flag, apart from volume, which the playing operations set anew for each sound.
 */
#include "modes/cake/sound/sound_manager.h"

#include "core/kit/single_instance.h"
#include "platform/prefs.h"

namespace pipkin {

namespace cakeSettings {
bool isOn(std::string_view key) {
    // A key that was never written reads as 0, so each toggle starts out on.
    return prefs().getInt(key, 0) == 0;
}
}  // namespace cakeSettings

namespace {

Ref<AudioSource> addSource(Object& manager, std::string name) {
    return manager.addChild(std::move(name)).add<AudioSource>();
}

}  // namespace

SoundManager& ensureSoundManager() {
    if (SoundManager::Instance) return *SoundManager::Instance;
    Object& holder = createObject("SoundManager");
    SoundManager& manager = holder.add<SoundManager>();
    // Registered at once, so that a second call in the same frame finds it.
    SoundManager::Instance = manager;

    // The tune plays on the manager's own object and each effect source gets a child object, so
    // that setting the clip, volume or loop flag of one source leaves the others alone.
    manager.BgAudioSource = holder.add<AudioSource>(Sound("cake/music_bakery"));
    manager.BgAudioSource->loop = true;
    manager.ClickAudioSource = addSource(holder, "ClickAudioSource");
    manager.GameOverAudioSource = addSource(holder, "GameOverAudioSource");
    manager.PlayWithAudioSource = addSource(holder, "PlayWithAudioSource");
    manager.PlayWithAudioSourceAnVolume = addSource(holder, "PlayWithAudioSourceAnVolume");
    manager.PlayWithAudioSource2 = addSource(holder, "PlayWithAudioSource2");
    manager.PlayWithClipAudioSource = addSource(holder, "PlayWithClipAudioSource");
    manager.PlayWithClipAudioSource2 = addSource(holder, "PlayWithClipAudioSource2");
    manager.PlayWithClipAudioSource3 = addSource(holder, "PlayWithClipAudioSource3");
    manager.PlayWithClipAudioSource4 = addSource(holder, "PlayWithClipAudioSource4");
    manager.PlayWithClipAudioSource5 = addSource(holder, "PlayWithClipAudioSource5");
    manager.PlayWithAudioLoop = addSource(holder, "PlayWithAudioLoop");
    // BackgroundSoundOf, MuteSound and their opposites walk these lists; a further source has to
    // be added here for them to reach it.
    manager.bgSounds = {manager.BgAudioSource};
    manager.ClickAudioSources = {manager.ClickAudioSource};

    manager.buttonClickSound = "cake/click";
    manager.buttonClickSoundMain = "cake/click_main";
    manager.GameOverClip = "cake/game_over";
    manager.CoinsClip = "cake/coins";
    manager.GameWinClip = "cake/win";
    manager.popupopen = "cake/popup_open";
    manager.popupopen2 = "cake/popup_open_2";
    manager.popupClose = "cake/popup_close";
    manager.PastCoatingClip = "cake/coating_rub";
    manager.ToolFinash = "cake/tool_finish";
    manager.MainpageParticleClickClip = "cake/particle_click";
    manager.BtnDropClip = "cake/button_drop";
    manager.OvenDoorOpen = "cake/oven_door_open";
    manager.OvenDOorClose = "cake/oven_door_close";
    manager.fireClip = "cake/fire";
    manager.FireOnClip = "cake/fire_on";
    manager.ClapingClip = "cake/claps";
    manager.TypingClip = "cake/typing";
    return manager;
}

// AudioSoundOfOn mutes just what is listed here, so a new effect source has to be added or the
// sound toggle won't touch it.
std::vector<Ref<AudioSource>> SoundManager::effectSources() const {
    return {ClickAudioSource,         GameOverAudioSource,      PlayWithAudioSource,      PlayWithAudioSourceAnVolume,
            PlayWithAudioSource2,     PlayWithClipAudioSource,  PlayWithClipAudioSource2, PlayWithClipAudioSource3,
            PlayWithClipAudioSource4, PlayWithClipAudioSource5, PlayWithAudioLoop};
}

// PlaySoundWithClipAndLoop and PlaySoundWithClipAndLoop2 play on these two, the sources that can
// be left looping.
std::vector<Ref<AudioSource>> SoundManager::stepLoopSources() const {
    return {PlayWithClipAudioSource, PlayWithClipAudioSource4};
}

void SoundManager::onCreated() {
    becomeSingleInstance(Instance, *this);
}

void SoundManager::onStarted() {
    if (Instance.get() != this) return;
    if (BgAudioSource) {
        if (!isSound) BgAudioSource->setMuted(true);
        // A tune that is already under way is not started over.
        if (!BgAudioSource->isPlaying()) BgAudioSource->play();
    }
    // A step scene opened on its own never passes the settings panel, yet a child who turned the sound off
    // should not hear it there either.
    AudioSoundOfOn();
    AudioMusicOfOn();
}

void SoundManager::AudioSoundOfOn() {
    const bool muted = !cakeSettings::isOn(cakeSettings::kSound);
    for (const Ref<AudioSource>& source : effectSources()) {
        if (source) source->setMuted(muted);
    }
}

void SoundManager::AudioMusicOfOn() {
    if (BgAudioSource) BgAudioSource->setMuted(!cakeSettings::isOn(cakeSettings::kMusic));
}

// Covers the click sources alone and stores nothing, so the next AudioSoundOfOn sets their mute
// from the preference again.
void SoundManager::MuteSound() {
    isSound = false;
    for (const Ref<AudioSource>& source : ClickAudioSources) {
        if (source) source->setMuted(true);
    }
}

void SoundManager::UnMuteSound() {
    isSound = true;
    for (const Ref<AudioSource>& source : ClickAudioSources) {
        if (source) source->setMuted(false);
    }
}

void SoundManager::BackgroundSoundOf() {
    for (const Ref<AudioSource>& source : bgSounds) {
        if (source) source->setMuted(true);
    }
}

void SoundManager::BackgroundSoundOn() {
    for (const Ref<AudioSource>& source : bgSounds) {
        if (source) source->setMuted(false);
    }
}

// Jumps to 0.3 at once, where fadeBgSound glides to 0.2 over fadeDuration.
void SoundManager::BgSoundLow() {
    if (BgAudioSource) BgAudioSource->setVolume(0.3f);
}

void SoundManager::BgSoundHigh() {
    if (BgAudioSource) BgAudioSource->setVolume(1);
}

}  // namespace pipkin
