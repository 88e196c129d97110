/*
 * Turns the spreader's contacts into a growing coat and ends it once enough patches show. A
 * touched patch asks its mask to reveal it, and the mask pops the shape in, moves the bar and
 * checks the count. No tally is stored: a patch counts while its first child is active.
 */
#include "modes/cake/levels/doll/coating_mask.h"

#include <cmath>

#include "core/props/pop_in.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

Object* maskOf(const CoatingPatch& patch) {
    const Object& object = patch.object();
    return object.childCount() > 0 ? &object.child(0) : nullptr;
}

}  // namespace

bool CoatingPatch::revealed() const {
    const Object* shape = maskOf(*this);
    return shape && shape->isActive();
}

void CoatingPatch::onContact(Collider& other) {
    if (mask && mask->spreader.get() == &other) mask->reveal(*this);
}

void CoatingMask::reveal(CoatingPatch& patch) {
    if (complete_ || patch.revealed()) return;
    if (Object* shape = maskOf(patch)) popIn(*shape, 0.25f, Ease::OutBack);
    // Counted after popIn, so that this patch is included.
    const int count = revealedCount();
    if (bar) tween(bar->object()).fill(std::min(1.0f, float(count) / float(needed())), 0.2f);
    if (count < needed()) return;
    // Set before the signal runs, so its listeners already find complete() true.
    complete_ = true;
    showAll();
    completed();
}

int CoatingMask::revealedCount() const {
    return int(
        std::ranges::count_if(patches, [](const Ref<CoatingPatch>& patch) { return patch && patch->revealed(); }));
}

int CoatingMask::needed() const {
    // With 12 patches and a share of 0.8, 9.6 rounds up to 10. The small subtraction keeps float
    // error from adding a patch, and the minimum of 1 keeps reveal's division valid.
    return std::max(1, int(std::ceil(share * float(patches.size()) - 1e-4f)));
}

std::optional<Vec2> CoatingMask::stillBare() const {
    if (patches.empty()) return std::nullopt;
    float middle = 0;
    for (const Ref<CoatingPatch>& patch : patches) middle += patch->object().position().y;
    middle /= float(patches.size());
    for (const Ref<CoatingPatch>& patch : patches) {
        if (!patch->revealed()) return Vec2{patch->object().position().x, middle};
    }
    return std::nullopt;
}

void CoatingMask::showAll() {
    for (const Ref<CoatingPatch>& patch : patches) {
        if (Object* shape = maskOf(*patch); shape && !shape->isActive()) popIn(*shape, 0.3f, Ease::OutBack);
    }
    if (whole) popIn(*whole, 0.4f);
}

}  // namespace pipkin
