/*
 * Keeps its own count of what is playing and how long each voice has left, and queues a command
 * for each change. The count runs on the seconds given to advance(), not on word from a player.
 * publish() hands over the commands gathered since the last time.
 */
#include "platform/internal/voices.h"

#include <limits>

namespace pipkin::detail {

using Kind = SoundCommand::Kind;

Voices::Voices() {
    constexpr std::size_t kPlenty = 64;
    playing_.reserve(kPlenty);
    commands_.reserve(kPlenty);
    published_.reserve(kPlenty);
}

std::uint32_t Voices::play(Sound sound, float volume, bool loop) {
    // Held back, short sounds would all burst out together afterwards.
    if (sound.seconds() <= 0 || (isSilenced() && !loop)) return 0;
    // Two copies of an effect so close together are heard as one, twice as loud.
    if (!loop && !sound.isSpeech() && hasJustBegun(sound)) return 0;
    // Ids start at 1, so 0 can mean that nothing was played.
    const std::uint32_t voice = ++lastVoice_;
    // A line that cannot be heard has no reason to interrupt one that can.
    if (sound.isSpeech() && volume > 0) {
        stop(speaker_);
        speaker_ = voice;
    }
    // A loop never runs out in advance(); only stop() removes it.
    playing_.push_back({voice, sound, loop ? std::numeric_limits<float>::infinity() : sound.seconds()});
    commands_.push_back({Kind::Play, voice, sound, volume, loop});
    // Sent again after the new loop, so that it is held back like the others.
    if (isSilenced()) commands_.push_back({Kind::PauseAll});
    return voice;
}

void Voices::stop(std::uint32_t voice) {
    const auto stopped = std::erase_if(playing_, [voice](const Voice& playing) { return playing.id == voice; });
    if (stopped > 0) commands_.push_back({Kind::Stop, voice});
}

void Voices::setVolume(std::uint32_t voice, float volume) {
    if (isPlaying(voice)) commands_.push_back({Kind::SetVolume, voice, {}, volume});
}

float Voices::secondsLeft(std::uint32_t voice) const {
    const auto found = std::ranges::find(playing_, voice, &Voice::id);
    return found != playing_.end() ? found->secondsLeft : 0;
}

bool Voices::hasJustBegun(Sound sound) const {
    constexpr float kMoment = 0.04f;
    return std::ranges::any_of(playing_, [&](const Voice& voice) {
        // The difference is the time played: a sound of 0.5 seconds with 0.48 left began 0.02 ago
        // and blocks a second copy. Loops have infinite time left and never match.
        return voice.sound == sound && std::abs(sound.seconds() - voice.secondsLeft) < kMoment;
    });
}

void Voices::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    commands_.push_back({Kind::SetMasterVolume, 0, {}, masterVolume_});
}

void Voices::setPaused(bool paused) {
    paused_ = paused;
    commands_.push_back({isSilenced() ? Kind::PauseAll : Kind::ResumeAll});
}

void Voices::setHeld(bool held) {
    held_ = held;
    // Passes the pause flag on unchanged, just to send the command that fits isSilenced() now.
    setPaused(paused_);
}

void Voices::advance(float seconds) {
    if (held_) return;
    for (Voice& voice : playing_) voice.secondsLeft -= seconds;
    std::erase_if(playing_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void Voices::publish() {
    // Swapping keeps the capacity of both buffers; the batch published before is discarded.
    published_.swap(commands_);
    commands_.clear();
}

}  // namespace pipkin::detail
