/*
 * Gathers every object that has drawables by walking the world, sorts them by key and lets each
 * enabled drawable append itself to one shared list. The list belongs to the builder, so the next
 * build() empties what the last one returned. A separate pass goes through the whole tree for the
 * art it uses and the zoom it needs.
 */
#include "platform/internal/frame.h"

namespace pipkin::detail {
namespace {

void listArt(const Object& object, std::vector<ArtUse>& uses) {
    const Vec2 scale = object.worldScale();
    // The smaller axis decides and the sign of a mirrored scale is dropped: a scale of (2, -0.5)
    // counts as 0.5.
    const float zoom = std::min(std::abs(scale.x), std::abs(scale.y)) * object.pixel * kPixelsPerUnit;
    for (const Drawable* drawable : object.drawables()) drawable->listArt(uses, zoom);
    for (int i = 0; i < object.childCount(); ++i) listArt(object.child(i), uses);
}

}  // namespace

FrameBuilder::FrameBuilder() {
    constexpr std::size_t kBusyFrame = 1024;
    list_.items.reserve(kBusyFrame);
    entries_.reserve(kBusyFrame);
    sorted_.reserve(kBusyFrame);
}

DrawList& FrameBuilder::build(const World& world) {
    list_.items.clear();
    list_.masks.clear();
    entries_.clear();
    sorted_.clear();

    walk(world, Squash::Applied, [this](const Object& object, const Brush& brush, const SortKey& key) {
        if (object.drawables().empty()) return;
        // The index breaks ties, so objects with equal keys are drawn in the order of the walk.
        sorted_.emplace_back(key, entries_.size());
        entries_.push_back({&object, brush});
    });
    std::sort(sorted_.begin(), sorted_.end());

    for (const auto& [key, index] : sorted_) {
        Entry& entry = entries_[index];
        entry.brush.list = &list_;
        entry.brush.object = entry.object;
        for (const Drawable* drawable : entry.object->drawables()) {
            if (drawable->enabled()) drawable->draw(entry.brush);
        }
    }
    return list_;
}

void listArt(const World& world, Manifest& manifest) {
    std::vector<ArtUse> uses;
    for (const auto& root : world.roots()) listArt(*root, uses);
    // Never under its own size: many things stand at scale 0 until they pop in.
    for (const ArtUse& use : uses) manifest.add({use.art, std::max(use.zoom, 1.0f)});
}

}  // namespace pipkin::detail
