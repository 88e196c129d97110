#pragma once

#include "platform/collider.h"

namespace pipkin::detail {

/// Finds the boxes that have begun to overlap and tells both sides; and, at each physics step, those that still do.
class Contacts {
public:
    Contacts();

    void detect();
    /// Tells both sides of every contact begun in an earlier frame whose boxes still overlap.
    void stay();
    /// Ends a collider's contacts, so that switching it on again begins them anew.
    void forget(const Collider& collider);

private:
    struct Box {
        Collider* collider;
        Rect bounds;
    };
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static void notify(Collider& self, Collider& other);
    static void notifyEnd(Collider& self, Collider& other);
    static void notifyStay(Collider& self, Collider& other);

    std::vector<Box> boxes_;
    std::vector<Pair> touching_;
    std::vector<Pair> previous_;
    std::vector<Pair> begun_;
    std::vector<Pair> ended_;
    std::vector<Pair> staying_;
};

}  // namespace pipkin::detail
