#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace pipkin {

/// The folder that holds art/, sound/ and font/. Set once, before the first `Art` or `Sound` is named.
void setAssetFolder(std::string folder);
const std::string& assetFolder();

/// One colour of a drawing to be replaced at load, both as 0xRRGGBB.
struct ColorSwap {
    std::uint32_t from;
    std::uint32_t to;
    bool operator==(const ColorSwap&) const = default;
};

/// A drawing, named by its path under assets/art without ".svg": `Art{"common/hand"}`. Free to copy and compare.
///
/// Naming a drawing while a scene is being built has it rasterised with that scene, so builders name everything a
/// scene can show and nobody keeps an `Art` in a constant. A missing file logs an error. Main thread only.
class Art {
public:
    Art() = default;
    Art(std::string_view name);
    Art(const char* name) : Art(std::string_view(name)) {}
    Art(const std::string& name) : Art(std::string_view(name)) {}
    /// The same drawing with some colours swapped: a flavour, another bowl.
    Art(std::string_view name, const std::vector<ColorSwap>& swaps);

    /// Asks for enough pixels to stay sharp at `zoom` times its size. Only needed when it grows after the scene
    /// is built.
    Art sharpAt(float zoom) const;

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Art&) const = default;

    /// Small and dense; 0 is no drawing.
    std::uint32_t id() const { return id_; }
    const std::string& name() const;
    /// In art pixels.
    Vec2 size() const;
    /// The SVG text with its colours swapped; empty when the file is missing.
    std::string svg() const;

private:
    std::uint32_t id_ = 0;
};

/// A drawing that a scene can show, and the most view pixels that one of its pixels will cover.
struct ArtUse {
    Art art;
    float zoom = 1;
};

/// A sound, named "<group>/<name>" as in the tables of assets/sound. A missing file logs an error.
class Sound {
public:
    Sound() = default;
    Sound(std::string_view name);
    Sound(const char* name) : Sound(std::string_view(name)) {}
    Sound(const std::string& name) : Sound(std::string_view(name)) {}

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Sound&) const = default;

    /// Small and dense; 0 is no sound.
    std::uint32_t id() const { return id_; }
    const std::string& name() const;
    std::string path() const;
    float seconds() const;
    /// Spoken lines are named say_*. One that starts cuts the one before it short.
    bool isSpeech() const;

private:
    std::uint32_t id_ = 0;
};

}  // namespace pipkin
