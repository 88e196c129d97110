#pragma once

#include <optional>

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/signal.h"

namespace pipkin {

class CoatingMask;

/// One patch of the cake's coat, shown where the spreader touches it. Its collider makes contacts and takes no
/// press; its first child is the sprite mask that lets the coat show there.
class CoatingPatch : public Behaviour {
public:
    Ref<CoatingMask> mask;

    bool revealed() const;

private:
    void onContact(Collider& other) override;
};

/// The coat over the cake, shown patch by patch as the spreader is rubbed over it. A share of the patches finishes
/// it: then the whole coat shows, and `completed` runs. The same count fills the coating bar.
class CoatingMask : public Behaviour {
public:
    Refs<CoatingPatch> patches;
    /// What reveals a patch: the spreading end of the tool, not its touch area.
    Ref<Collider> spreader;
    /// The whole coat's own mask, shown at the end so that no gap is left between the patches.
    Ref<Object> whole;
    /// Fills as the patches show, and is full at the end.
    Ref<SpriteRenderer> bar;
    float share = 0.8f;

    Signal<> completed;

    void reveal(CoatingPatch& patch);
    int revealedCount() const;
    /// The patches that finish the coat.
    int needed() const;
    bool complete() const { return complete_; }
    /// Where the spreader should rest next: over the first patch still bare, halfway up the patches, as a world
    /// point.
    std::optional<Vec2> stillBare() const;

private:
    void showAll();

    bool complete_ = false;
};

}  // namespace pipkin
