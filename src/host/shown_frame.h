#pragma once

#include <cstdint>
#include <optional>

#include "host/bitmap.h"
#include "platform/draw_list.h"

namespace pipkin::host {

/// A digest of everything in a frame that a renderer draws: two frames that differ in a sprite, a transform, a
/// colour, a drawing, a mask or a letter differ in it, whatever their objects and buffers.
std::uint64_t digestOf(const DrawList& list);

/// Remembers the frame on screen, so that a frame just like it is not drawn again: while nothing moves, the
/// window costs next to nothing.
class ShownFrame {
public:
    /// Whether drawing `list` at `size` would change what the window shows. If so, takes it to be shown.
    bool changesWith(const DrawList& list, PixelSize size);
    /// The window's pixels are not to be trusted: the next frame is drawn, whatever it shows.
    void forget() { shown_.reset(); }

private:
    struct Shown {
        std::uint64_t digest;
        PixelSize size;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

}  // namespace pipkin::host
