#pragma once

#include "platform/internal/manifest.h"
#include "platform/internal/walk.h"

namespace pipkin::detail {

/// Turns the tree into a draw list. It keeps its buffers, so a frame allocates nothing.
class FrameBuilder {
public:
    FrameBuilder();

    DrawList& build(const World& world);

private:
    struct Entry {
        const Object* object;
        Brush brush;
    };

    DrawList list_;
    std::vector<Entry> entries_;
    std::vector<std::pair<SortKey, std::size_t>> sorted_;
};

/// Adds the drawings that are in the tree, active or not, at the size at which they stand.
void listArt(const World& world, Manifest& manifest);

}  // namespace pipkin::detail
