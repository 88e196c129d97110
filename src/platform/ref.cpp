#include "platform/ref.h"

#include <stdexcept>
#include <vector>

namespace pipkin {
namespace {

constexpr std::uint32_t kOnlyTheEmptySlot[] = {1};

/// Outlives every launch, so that a static `Ref` left over from one reads as empty in the next.
struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots& table = *new Slots;
    return table;
}

}  // namespace

const std::uint32_t* detail::generations = kOnlyTheEmptySlot;

void detail::throwEmptyRef() {
    throw std::logic_error("used a reference that is not set or whose target is destroyed");
}

Entity::Entity() {
    Slots& table = slots();
    if (table.free.empty()) {
        slot_ = std::uint32_t(table.generations.size());
        table.generations.push_back(1);
        detail::generations = table.generations.data();
    } else {
        slot_ = table.free.back();
        table.free.pop_back();
    }
}

Entity::~Entity() {
    ++slots().generations[slot_];
    slots().free.push_back(slot_);
}

}  // namespace pipkin
