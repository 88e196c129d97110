#pragma once

#include <span>

#include "platform/events.h"

namespace pipkin::detail {

/// Knows what is playing by the sounds' lengths alone, and writes the mixer's orders.
class Voices {
public:
    Voices();

    std::uint32_t play(Sound sound, float volume, bool loop);
    void stop(std::uint32_t voice);
    void setVolume(std::uint32_t voice, float volume);
    bool isPlaying(std::uint32_t voice) const { return secondsLeft(voice) > 0; }
    float secondsLeft(std::uint32_t voice) const;
    /// The voice of the last line that was spoken.
    std::uint32_t speaker() const { return speaker_; }

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    /// The app is paused, or the game holds the sound. Either silences it.
    void setPaused(bool paused);
    void setHeld(bool held);
    void advance(float seconds);

    /// The orders of the last step. Those given between two steps go with the next.
    std::span<const SoundCommand> commands() const { return published_; }
    void publish();

private:
    struct Voice {
        std::uint32_t id;
        Sound sound;
        float secondsLeft;
    };

    bool isSilenced() const { return paused_ || held_; }
    bool hasJustBegun(Sound sound) const;

    std::vector<Voice> playing_;
    std::vector<SoundCommand> commands_;
    std::vector<SoundCommand> published_;
    std::uint32_t lastVoice_ = 0;
    std::uint32_t speaker_ = 0;
    float masterVolume_ = 1;
    bool paused_ = false;
    bool held_ = false;
};

}  // namespace pipkin::detail
