#pragma once

#include "platform/assets.h"
#include "platform/component.h"

namespace pipkin {

/// Plays one sound at a time, on the real clock. It falls silent when disabled or deactivated, and does not play then.
class AudioSource : public Component {
public:
    Sound clip;
    bool loop = false;
    /// Plays whenever it becomes live.
    bool autoPlay = false;

    explicit AudioSource(Sound sound = {}) : clip(sound) {}

    /// From the beginning, cutting off what it was playing.
    void play();
    void stop();
    bool isPlaying() const;
    /// Plays `sound` to its end, over whatever else is playing.
    void playOnTop(Sound sound) const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    /// A muted source plays on, silently, and is heard again at its volume when unmuted.
    bool muted() const { return muted_; }
    void setMuted(bool muted);

private:
    void onEnabled() override;
    void onDisabled() override { stop(); }
    bool canPlay() const;
    float heardVolume() const { return muted_ ? 0 : volume_; }

    std::uint32_t voice_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

/// Plays a sound to its end, with no source.
void playSound(Sound sound, float volume = 1);

/// From 0 to 1, over everything.
float masterVolume();
void setMasterVolume(float volume);
/// Holds every sound where it is, until it is called again with false.
void setAudioPaused(bool paused);

}  // namespace pipkin
