/*
 * A source holds the number of at most one voice, 0 for none, and stops, queries or changes its
 * sound through it. Sounds laid on top or played without a source keep no number, so nothing here
 * can stop them singly.
 */
#include "platform/audio.h"

#include "platform/internal/systems.h"

namespace pipkin {
namespace {

detail::Voices& voices() {
    return detail::systems().voices;
}

}  // namespace

bool AudioSource::canPlay() const {
    return enabled() && object().isActiveInTree();
}

void AudioSource::play() {
    // Only a live source is told when it is switched off, so one that is still waiting to wake could not be stopped.
    if (canPlay() && !isLive()) detail::systems().world.wake(*this);
    // Waking can run onEnabled, which with autoPlay has already started the clip; stopping here
    // keeps it from sounding twice.
    stop();
    if (canPlay() && !isDoomed()) voice_ = voices().play(clip, heardVolume(), loop);
}

void AudioSource::stop() {
    voices().stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return voices().isPlaying(voice_);
}

void AudioSource::playOnTop(Sound sound) const {
    if (canPlay()) playSound(sound, heardVolume());
}

void AudioSource::setVolume(float volume) {
    // The exchange stores the new value before heardVolume reads it; a muted source sends 0 again.
    if (std::exchange(volume_, volume) != volume) voices().setVolume(voice_, heardVolume());
}

void AudioSource::setMuted(bool muted) {
    if (std::exchange(muted_, muted) != muted) voices().setVolume(voice_, heardVolume());
}

void AudioSource::onEnabled() {
    if (autoPlay) play();
}

void playSound(Sound sound, float volume) {
    voices().play(sound, volume, false);
}

float masterVolume() {
    return voices().masterVolume();
}

void setAudioPaused(bool paused) {
    voices().setHeld(paused);
}

void setMasterVolume(float volume) {
    voices().setMasterVolume(volume);
}

}  // namespace pipkin
