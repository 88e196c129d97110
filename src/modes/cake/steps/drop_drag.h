#pragma once

#include "platform/behaviour.h"
#include "platform/tween.h"

namespace pipkin {

/// Lets the child carry a thing to where it goes, by its touch area on this object. Let go near enough to its
/// target, it is dropped there, once; let go anywhere else, it springs back to where it was picked up.
class DropDrag : public Behaviour {
public:
    /// What follows the finger: this object, unless set.
    Ref<Object> item;
    Ref<Object> target;
    /// How far the item's middle may lie from the target's, either way, and still count, in the lengths of the
    /// item's parent. Small hands do not aim well, so a scene makes it generous.
    Vec2 reach{250, 250};
    /// The hint, put away while the item is held and shown again when it springs back.
    Ref<Object> hand;
    /// Once, when it is let go over its target.
    Signal<> dropped;

    /// Whether the item has been dropped on its target.
    bool done() const { return done_; }

private:
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    Object& carried() const { return item ? *item : object(); }
    bool overTarget() const;

    bool held_ = false;
    bool done_ = false;
    Vec2 offset_{0};
    Vec2 home_{0};
    Tween back_;
};

}  // namespace pipkin
