#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/graphics.h"

namespace pipkin {

/// The icing that falls from the nozzle as a line: each frame a new point leaves the nozzle and the older ones move
/// one place along and drip down until they land on the cake, where they stay, so that the stream trails the icing
/// it lays.
class TestScriptsone : public Behaviour {
public:
    Ref<LineRenderer> lineRenderer;
    /// Where the stream leaves the nozzle.
    Ref<Object> icingSource;
    /// A point that falls inside one of these has landed.
    Refs<Collider> cakeLayer;
    /// World units a second.
    float dripSpeed = 0.1f;
    int maxPoints = 30;
    /// Carried by the finger while it is held, when set.
    Ref<Object> moveCons;

    std::vector<Vec2> points;
    std::vector<bool> fixedPoints;

private:
    void onCreated() override;
    /// The stream starts afresh at the nozzle each time it is shown.
    void onEnabled() override;
    void onUpdate() override;
    bool onCake(Vec2 world) const;
    void draw();
};

/// A part of the coating that grows to its full size the first time the nozzle touches it.
class SceleConMask : public Behaviour {
public:
    Ref<Object> SceleObejct;
    Vec2 EndScele{1};
    Ref<Collider> MyCollider;

    void SceleUp();
};

/// On the nozzle's trigger box: grows each part of the coating that it touches.
class ConsPartsOn : public Behaviour {
private:
    void onContact(Collider& other) override;
};

}  // namespace pipkin
