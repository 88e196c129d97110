/*
 * Turns names of drawings and sounds into small ids that are cheap to copy and compare. The first
 * use of a name reads its size or length from the asset folder into a catalogue shared by the
 * whole process; later uses find the same entry. While a ManifestRecorder is alive, each Art or
 * Sound named is also noted in its manifest, which is how a scene's needs are gathered. The folder
 * must therefore be set before anything is named.
 */
#include "platform/assets.h"

#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "platform/internal/manifest.h"
#include "platform/log.h"

namespace pipkin {
namespace {

struct ArtFile {
    std::string name;
    std::vector<ColorSwap> swaps;
    Vec2 size{0};
};

struct SoundFile {
    std::string name;
    float seconds = 0;
};

/// Gives each key a dense id. Id 0 is the empty entry.
template <class File>
struct Catalogue {
    // Starts with the empty entry, so an unset Art or Sound can be looked up like the others. A
    // deque keeps references to names valid while more entries are added.
    std::deque<File> files{1};
    std::map<std::string, std::uint32_t, std::less<>> ids;

    template <class Load>
    std::uint32_t idOf(std::string_view key, Load load) {
        if (const auto known = ids.find(key); known != ids.end()) return known->second;
        // Loaded before the key is stored, so a load that throws leaves no id behind. A missing
        // file does get an id, and is not read again by later constructors.
        files.push_back(load());
        return ids[std::string(key)] = std::uint32_t(files.size() - 1);
    }
};

struct Assets {
    std::string folder;
    Catalogue<ArtFile> art;
    Catalogue<SoundFile> sounds;
    detail::Manifest* recording = nullptr;
};

Assets& assets() {
    static Assets all;
    return all;
}

std::string readSvg(std::string_view name) {
    std::ostringstream text;
    text << std::ifstream(fmt::format("{}/art/{}.svg", assetFolder(), name)).rdbuf();
    return text.str();
}

// Reads a number from the root tag alone; an attribute found only past its closing bracket counts
// as absent and gives 0. The opening includes a leading space, so that " width" does not match
// inside "stroke-width". Parsing stops at the first character that is not part of the number:
// "120px" gives 120.
float rootAttribute(std::string_view svg, std::string_view opening) {
    const std::size_t root = svg.find("<svg");
    const std::size_t at = svg.find(opening, root);
    float value = 0;
    if (at < svg.find('>', root)) std::from_chars(svg.data() + at + opening.size(), svg.data() + svg.size(), value);
    return value;
}

/// One pass, so that a colour swapped in is never swapped again.
void swapColors(std::string& svg, const std::vector<ColorSwap>& swaps) {
    constexpr int kDigits = 6;
    for (std::size_t at = svg.find('#'); at < svg.size() && at + kDigits < svg.size(); at = svg.find('#', at + 1)) {
        char* digits = svg.data() + at + 1;
        std::uint32_t color = 0;
        // Needs six hex digits in a row, so a short form such as "#FFF" followed by a quote is
        // left alone.
        if (std::from_chars(digits, digits + kDigits, color, 16).ptr != digits + kDigits) continue;
        const auto swap = std::ranges::find(swaps, color, &ColorSwap::from);
        // Six digits replace six, so the text keeps its length and the search position stays
        // right.
        if (swap != swaps.end()) fmt::format_to_n(digits, kDigits, "{:06X}", swap->to);
    }
}

/// The sound build writes the plain 44-byte header.
float wavSeconds(const std::string& path) {
    constexpr std::size_t kBytesPerSecondAt = 28, kDataBytesAt = 40;
    std::array<unsigned char, 44> header{};
    // A missing file or one shorter than the header gives 0, which the Sound constructor logs.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    const auto number = [&](std::size_t at) {
        // The bytes are little-endian: 44 AC 00 00 in hex is 0xAC44, or 44100. With that rate,
        // 88200 bytes of data last 2 seconds.
        return float(header[at] | header[at + 1] << 8 | header[at + 2] << 16 | std::uint32_t(header[at + 3]) << 24);
    };
    return number(kBytesPerSecondAt) > 0 ? number(kDataBytesAt) / number(kBytesPerSecondAt) : 0;
}

std::string soundPath(std::string_view name) {
    return fmt::format("{}/sound/{}.wav", assetFolder(), name);
}

}  // namespace

void setAssetFolder(std::string folder) {
    assets().folder = std::move(folder);
}

const std::string& assetFolder() {
    return assets().folder;
}

Art::Art(std::string_view name) : Art(name, {}) {}

Art::Art(std::string_view name, const std::vector<ColorSwap>& swaps) {
    if (name.empty()) return;
    std::string key(name);
    // Each set of swaps gets its own id, under a key such as "common/hand FF0000>00FF00". The
    // order of the swaps is part of the key.
    for (const ColorSwap& swap : swaps) key += fmt::format(" {:06X}>{:06X}", swap.from, swap.to);
    id_ = assets().art.idOf(key, [&] {
        const std::string svg = readSvg(name);
        return ArtFile{std::string(name), swaps, {rootAttribute(svg, " width=\""), rootAttribute(svg, " height=\"")}};
    });
    if (size().x <= 0 || size().y <= 0) log::error("the drawing '{}' is missing or has no size", name);
    // Notes the drawing in the current recording at its plain size, on every naming and not just
    // the first.
    sharpAt(1);
}

Art Art::sharpAt(float zoom) const {
    if (assets().recording) assets().recording->add({*this, zoom});
    return *this;
}

const std::string& Art::name() const {
    return assets().art.files[id_].name;
}

Vec2 Art::size() const {
    return assets().art.files[id_].size;
}

std::string Art::svg() const {
    // Read from disk on each call, as the catalogue keeps the size and swaps but not the text.
    std::string text = readSvg(name());
    swapColors(text, assets().art.files[id_].swaps);
    return text;
}

Sound::Sound(std::string_view name) {
    if (name.empty()) return;
    id_ = assets().sounds.idOf(name, [&] { return SoundFile{std::string(name), wavSeconds(soundPath(name))}; });
    if (seconds() <= 0) log::error("the sound '{}' is missing or empty", name);
    if (assets().recording) assets().recording->add(*this);
}

const std::string& Sound::name() const {
    return assets().sounds.files[id_].name;
}

std::string Sound::path() const {
    return soundPath(name());
}

float Sound::seconds() const {
    return assets().sounds.files[id_].seconds;
}

bool Sound::isSpeech() const {
    // The slash ties the match to the start of a name within its group: "common/say_hello" is
    // speech, "common/essay_one" is not.
    return name().find("/say_") != std::string::npos;
}

namespace detail {

void Manifest::add(ArtUse use) {
    if (use.art.size().x <= 0) return;
    const auto known = std::ranges::find(art, use.art, &ArtUse::art);
    if (known == art.end()) return art.push_back(use);
    // One entry serves all uses, so the largest zoom wins: 1 and then 3 leaves 3.
    known->zoom = std::max(known->zoom, use.zoom);
}

void Manifest::add(Sound sound) {
    if (sound.seconds() > 0 && std::ranges::find(sounds, sound) == sounds.end()) sounds.push_back(sound);
}

// Recorders may nest: the inner one takes over, and its destructor hands recording back to the
// outer. They must end in the reverse order of their creation, and the manifest must outlive its
// recorder.
ManifestRecorder::ManifestRecorder(Manifest& manifest) : outer_(std::exchange(assets().recording, &manifest)) {}

ManifestRecorder::~ManifestRecorder() {
    assets().recording = outer_;
}

}  // namespace detail
}  // namespace pipkin
