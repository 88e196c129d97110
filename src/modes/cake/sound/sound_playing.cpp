// The playing operations: each has its source and its volume rule.

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/sound/utilities.h"

namespace pipkin {

namespace {

/// The effects volume that the mode's controller holds.
float sfx() {
    // Without a controller, effects play at full volume.
    return GameController::Instance ? GameController::Instance->SfxSoundLevel : 1;
}

/// Half volume asked of these sources is heard a little softer still.
float softenedHalf(float volume, float half) {
    // The comparison is exact, and a float holds 0.5 exactly: with half at 0.3, a volume of 0.5
    // becomes 0.3 while 0.6 stays 0.6.
    return volume == 0.5f ? half : volume;
}

void play(const Ref<AudioSource>& source, Sound clip, float volume, bool loop = false) {
    // An empty clip leaves the source untouched, so what it was playing goes on. Otherwise PlaySFX
    // takes the source over, and with loop left at false it also clears the flag of an earlier
    // loop.
    if (clip) Utilities::PlaySFX(source, clip, volume, loop);
}

}  // namespace

void SoundManager::PlayButtonClickSound() {
    play(ClickAudioSource, buttonClickSound, sfx());
}

void SoundManager::PlayButtonClickSoundMain() {
    // Shares its source with the plain click, so either one replaces the other.
    play(ClickAudioSource, buttonClickSoundMain, sfx());
}

void SoundManager::PlayCoinsSound() {
    play(PlayWithAudioLoop, CoinsClip, sfx());
}

void SoundManager::PlaypopUpOpen() {
    play(PlayWithAudioSource, popupopen, sfx());
}

void SoundManager::PlaypopUpOpen2() {
    play(PlayWithAudioSource2, popupopen2, sfx());
}

void SoundManager::PlaypopupClose() {
    // The two closing sounds differ in volume alone, and both ignore the controller's level.
    play(PlayWithAudioSource, popupClose, 0.5f);
}

void SoundManager::PlaypopupClose2() {
    play(PlayWithAudioSource, popupClose, 0.75f);
}

void SoundManager::PlayGameWinSound() {
    play(GameOverAudioSource, GameWinClip, sfx());
}

void SoundManager::PlayGameOverSound() {
    play(GameOverAudioSource, GameOverClip, sfx());
}

void SoundManager::PlayTextypingSound() {
    // Typing, winning and losing share one source, so the newest cuts off the one before.
    play(GameOverAudioSource, TypingClip, 0.5f);
}

void SoundManager::PlaySoundWithClip(Sound clip, float Volume) {
    play(PlayWithClipAudioSource, clip, softenedHalf(Volume, 0.3f));
}

void SoundManager::PlaySoundWithClip2(Sound clip, float Volume) {
    play(PlayWithClipAudioSource2, clip, softenedHalf(Volume, 0.3f));
}

void SoundManager::PlaySoundWithClip3(Sound clip, float volume) {
    play(PlayWithClipAudioSource3, clip, softenedHalf(volume, 0.3f));
}

void SoundManager::PlaySoundWithClipVolume(Sound clip, float volume) {
    // Same source as PlaySoundWithClip3, but a request for 0.5 comes out at 0.25 instead of 0.3.
    play(PlayWithClipAudioSource3, clip, softenedHalf(volume, 0.25f));
}

void SoundManager::PlaySoundWithClip5(Sound clip, float Volume) {
    play(PlayWithClipAudioSource5, clip, Volume);
}

void SoundManager::PlaySoundWithClip6(Sound clip) {
    play(PlayWithClipAudioSource3, clip, sfx());
}

void SoundManager::PlayClapingSound(Sound clip) {
    play(PlayWithClipAudioSource2, clip, sfx());
}

void SoundManager::PlayFireSound(Sound clip) {
    play(PlayWithClipAudioSource3, clip, sfx());
}

void SoundManager::PlaySoundWithClipAndLoop(Sound clip, bool loop, float Volume) {
    // The check looks at the source and not at the clip: while anything plays here, a one-shot
    // from PlaySoundWithClip included, a request for another clip is dropped.
    if (PlayWithClipAudioSource && PlayWithClipAudioSource->isPlaying()) return;
    play(PlayWithClipAudioSource, clip, softenedHalf(Volume, 0.3f), loop);
}

void SoundManager::PlaySoundWithClipAndLoop2(Sound clip, bool loop) {
    if (PlayWithClipAudioSource4 && PlayWithClipAudioSource4->isPlaying()) return;
    play(PlayWithClipAudioSource4, clip, sfx(), loop);
}

void SoundManager::PlayCoatingRubSound() {
    PlaySoundWithClipAndLoop(PastCoatingClip, true, 1);
}

void SoundManager::StopSoundWithClipAndLoop() {
    // Also ends a one-shot started by PlaySoundWithClip, which uses the same source.
    if (PlayWithClipAudioSource) PlayWithClipAudioSource->stop();
}

void SoundManager::StopSoundWithClipAndLoop2() {
    if (PlayWithClipAudioSource4) PlayWithClipAudioSource4->stop();
}

void SoundManager::StopInGameLoop() {
    // Stops the bakery tune, not the loops of the steps.
    if (BgAudioSource) BgAudioSource->stop();
}

}  // namespace pipkin
