#pragma once

#include <array>
#include <future>
#include <map>
#include <optional>
#include <span>

#include <SDL_mixer.h>

#include "host/sdl.h"
#include "platform/events.h"

namespace pipkin::host {

/// Carries out the game's sound commands. With no sound device it warns once and does nothing.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Starts loading a scene's sounds in the background, and lets go of the others that are not playing.
    void prepare(std::span<const Sound> sounds);
    void apply(std::span<const SoundCommand> commands);

private:
    using Chunk = sdl::Owned<Mix_Chunk, Mix_FreeChunk>;
    /// By the sound's id; null for one that could not be read.
    using Chunks = std::map<std::uint32_t, Chunk>;
    static constexpr int kChannels = 32;

    static Chunk load(const std::string& path);
    void apply(const SoundCommand& command);
    void play(const SoundCommand& command);
    void finishLoading();
    Mix_Chunk* chunkOf(Sound sound);
    int freeChannel() const;
    bool isPlaying(const Mix_Chunk* chunk) const;

    std::optional<sdl::Subsystem> audio_;
    bool open_ = false;
    Chunks chunks_;
    std::future<Chunks> loading_;
    /// What each channel was last given to play.
    struct Voice {
        std::uint32_t id = 0;
        bool loop = false;
    };
    std::array<Voice, kChannels> voices_{};
};

}  // namespace pipkin::host
