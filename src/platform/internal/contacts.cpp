#include "platform/internal/contacts.h"

#include "platform/internal/systems.h"

namespace pipkin::detail {

Contacts::Contacts() {
    constexpr std::size_t kPlenty = 256;
    boxes_.reserve(kPlenty);
    for (auto* pairs : {&touching_, &previous_, &begun_, &ended_, &staying_}) pairs->reserve(kPlenty);
}

void Contacts::detect() {
    boxes_.clear();
    systems().world.forEachLive<Collider>(Phase::Contacts, [this](Collider& collider) {
        boxes_.push_back({&collider, collider.worldBounds()});
    });

    previous_.swap(touching_);
    touching_.clear();
    begun_.clear();
    for (auto a = boxes_.begin(); a != boxes_.end(); ++a) {
        for (auto b = a + 1; b != boxes_.end(); ++b) {
            if (!a->bounds.overlaps(b->bounds) || a->collider->kind() != b->collider->kind()) continue;
            if (&a->collider->object() == &b->collider->object()) continue;
            const Pair& pair = touching_.emplace_back(a->collider, b->collider);
            if (std::ranges::find(previous_, pair) == previous_.end()) begun_.push_back(pair);
        }
    }

    ended_.clear();
    for (const Pair& pair : previous_) {
        if (std::ranges::find(touching_, pair) == touching_.end()) ended_.push_back(pair);
    }

    for (const auto& [a, b] : begun_) {
        // An earlier contact of this frame may have switched one of them off.
        if (!a->isLive() || !b->isLive()) continue;
        notify(*a, *b);
        notify(*b, *a);
    }
    // A collider that was switched off or destroyed has no contacts left to end; only those that moved apart do.
    for (const auto& [a, b] : ended_) {
        if (!a || !b || !a->isLive() || !b->isLive()) continue;
        notifyEnd(*a, *b);
        notifyEnd(*b, *a);
    }
}

void Contacts::stay() {
    // A copy, as a side may switch colliders off and so shorten the list.
    staying_.assign(touching_.begin(), touching_.end());
    for (const auto& [a, b] : staying_) {
        if (!a || !b || !a->isLive() || !b->isLive()) continue;
        if (!a->worldBounds().overlaps(b->worldBounds())) continue;
        notifyStay(*a, *b);
        // The first side may have switched the second off.
        if (a->isLive() && b->isLive()) notifyStay(*b, *a);
    }
}

void Contacts::notify(Collider& self, Collider& other) {
    systems().tellBehaviours(self.object(), [&](Behaviour& behaviour) { behaviour.onContact(other); });
}

void Contacts::notifyEnd(Collider& self, Collider& other) {
    systems().tellBehaviours(self.object(), [&](Behaviour& behaviour) { behaviour.onContactEnd(other); });
}

void Contacts::notifyStay(Collider& self, Collider& other) {
    systems().tellBehaviours(self.object(), [&](Behaviour& behaviour) { behaviour.onContactStay(other); });
}

void Contacts::forget(const Collider& collider) {
    std::erase_if(touching_,
                  [&](const Pair& pair) { return pair.first.get() == &collider || pair.second.get() == &collider; });
}

}  // namespace pipkin::detail
