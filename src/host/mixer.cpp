/*
 * Plays the engine's sound commands on a fixed set of SDL_mixer channels. `prepare` drops sounds
 * no longer wanted and loads new ones on another thread, which builds its own map; `chunks_` is
 * touched only by the caller's thread, when `finishLoading` merges the result. `voices_` records
 * which voice each channel last played, so later commands can find it. Without a device, the
 * public calls do nothing.
 */
#include "host/mixer.h"

#include "host/hush.h"
#include "platform/log.h"

namespace pipkin::host {
namespace {

/// The format of the sound files, so that loading one converts nothing and the mix is converted once.
constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 1;
/// 23 ms.
constexpr int kBufferSamples = 512;
/// The channels are simply added up, and a line over the tune and a few effects can come to more than full scale.
constexpr float kHeadroom = 0.7f;

int toMixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer() {
    {
        // Lasts until the inner brace, so the warning below still reaches standard error.
        const Hush hush;
        open_ = audio_.emplace(SDL_INIT_AUDIO) &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    }
    if (open_) {
        Mix_AllocateChannels(kChannels);
        Mix_MasterVolume(toMixVolume(kHeadroom));
    } else {
        log::warning("There is no sound device, so the game will be silent");
    }
}

Mixer::~Mixer() {
    if (!open_) return;
    // The loader must be done and its chunks freed before the audio closes.
    finishLoading();
    chunks_.clear();
    Mix_CloseAudio();
}

void Mixer::prepare(std::span<const Sound> sounds) {
    if (!open_) return;
    // Takes in the previous load first, so its sounds are pruned or reused like the others.
    finishLoading();
    std::erase_if(chunks_, [&](const auto& entry) {
        // A sound still playing outlives its scene; a later `prepare` can drop it.
        return std::ranges::find(sounds, entry.first, &Sound::id) == sounds.end() && !isPlaying(entry.second.get());
    });

    std::map<std::uint32_t, std::string> paths;
    for (const Sound sound : sounds) {
        if (sound && !chunks_.contains(sound.id())) paths[sound.id()] = sound.path();
    }
    loading_ = std::async(std::launch::async, [paths = std::move(paths)] {
        Chunks chunks;
        for (const auto& [id, path] : paths) chunks[id] = load(path);
        return chunks;
    });
}

void Mixer::apply(std::span<const SoundCommand> commands) {
    if (!open_) return;
    for (const SoundCommand& command : commands) apply(command);
}

Mixer::Chunk Mixer::load(const std::string& path) {
    Chunk chunk{Mix_LoadWAV(path.c_str())};
    if (!chunk) log::warning("Cannot play {}: {}", path, Mix_GetError());
    return chunk;
}

void Mixer::apply(const SoundCommand& command) {
    // A voice without a channel, or whose channel has gone to another, gives an index past the
    // last one and its command is ignored.
    const int channel = int(std::ranges::find(voices_, command.voice, &Voice::id) - voices_.begin());
    const bool known = channel < kChannels;
    switch (command.kind) {
        using enum SoundCommand::Kind;
        case Play: play(command); break;
        case Stop:
            if (known) Mix_HaltChannel(channel);
            break;
        case SetVolume:
            if (known) Mix_Volume(channel, toMixVolume(command.volume));
            break;
        // Headroom is applied again here, or full volume would undo it: 1.0 becomes 0.7 * 128,
        // rounded to 90.
        case SetMasterVolume: Mix_MasterVolume(toMixVolume(command.volume * kHeadroom)); break;
        case PauseAll: Mix_Pause(-1); break;
        case ResumeAll: Mix_Resume(-1); break;
    }
}

void Mixer::play(const SoundCommand& command) {
    Mix_Chunk* chunk = chunkOf(command.sound);
    if (!chunk) return;
    const int channel = freeChannel();
    voices_[channel] = {command.voice, command.loop};
    Mix_Volume(channel, toMixVolume(command.volume));
    Mix_PlayChannel(channel, chunk, command.loop ? -1 : 0);
}

void Mixer::finishLoading() {
    // `get` waits for the thread and leaves the future invalid, so a second call does nothing.
    if (loading_.valid()) chunks_.merge(loading_.get());
}

Mix_Chunk* Mixer::chunkOf(Sound sound) {
    if (!sound) return nullptr;
    if (!chunks_.contains(sound.id())) finishLoading();
    const auto [place, isNew] = chunks_.try_emplace(sound.id());
    // A failed load stays in the map as null, so it is not tried and warned about at each play.
    if (isNew) place->second = load(sound.path());
    return place->second.get();
}

/// When all are busy, the oldest sound that would have ended anyway gives way.
int Mixer::freeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // False sorts before true, then the lower id wins: among a loop 3 and effects 5 and 9, effect
    // 5 gives way. A loop is cut off only when every channel loops.
    const auto worth = [](const Voice& voice) { return std::pair{voice.loop, voice.id}; };
    return int(std::ranges::min_element(voices_, {}, worth) - voices_.begin());
}

bool Mixer::isPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace pipkin::host
