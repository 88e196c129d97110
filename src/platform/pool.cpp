/*
 * Builds a fixed set of copies under one object and lends them out by switching them on and off. A
 * copy's `takenAt` is its whole state: 0 while it waits, otherwise the number of the take that
 * lent it. Taking and giving back both go through `putAway`, so a copy always starts from the same
 * condition.
 */
#include "platform/pool.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween.h"

namespace pipkin {

ObjectPool& ObjectPool::build(Node holder, const TemplateBuilder& copy, int count) {
    auto& pool = holder.add<ObjectPool>();
    for (int i = 0; i < count; ++i) {
        const Node made = copy(holder);
        if (made->parent() != &*holder) throw std::logic_error("a pooled copy must be built under its pool");
        made->setActive(false);
        // The pose is kept now, since play may move the copy; `take` puts it back.
        pool.copies_.push_back({*made, made->local});
    }
    return pool;
}

ObjectPool& ObjectPool::build(Node holder, std::string_view templateName, int count) {
    return build(
        holder, [name = std::string(templateName)](Node parent) { return instantiate(name, parent); }, count);
}

Ref<Object> ObjectPool::take() {
    Copy* copy = free();
    if (!copy && reuseOldest) copy = oldest();
    if (!copy) return {};
    // Needed for a reused copy, which is still on and may have been moved under another parent;
    // for a waiting one it changes little.
    putAway(*copy);
    copy->object->local = copy->pose;
    // Counts from 1, so 0 stays free to mean waiting. With two copies out as 1 and 2, a third take
    // under `reuseOldest` picks 1 and stamps it 3, which leaves 2 as the next oldest.
    copy->takenAt = ++takes_;
    copy->object->setActive(true);
    return copy->object;
}

void ObjectPool::giveBack(Target copy) {
    const auto found = std::ranges::find_if(copies_, [&](const Copy& each) { return each.object.get() == &*copy; });
    if (found == copies_.end()) throw std::invalid_argument("'" + copy->name + "' is not of this pool");
    putAway(*found);
}

void ObjectPool::giveBackAll() {
    for (Copy& copy : copies_) {
        if (copy.takenAt != 0 && copy.object) putAway(copy);
    }
}

int ObjectPool::waiting() const {
    return int(std::ranges::count_if(copies_, [](const Copy& copy) { return copy.object && copy.takenAt == 0; }));
}

ObjectPool::Copy* ObjectPool::free() {
    const auto found = std::ranges::find_if(copies_, [](const Copy& copy) { return copy.object && copy.takenAt == 0; });
    return found == copies_.end() ? nullptr : &*found;
}

ObjectPool::Copy* ObjectPool::oldest() {
    Copy* found = nullptr;
    for (Copy& copy : copies_) {
        if (copy.object && (!found || copy.takenAt < found->takenAt)) found = &copy;
    }
    return found;
}

void ObjectPool::putAway(Copy& copy) {
    copy.takenAt = 0;
    // The first style goes on while its object is off, and would move the copy when it is taken again.
    tween(*copy.object).kill();
    copy.object->setActive(false);
    if (copy.object->parent() != &object()) copy.object->setParent(object());
}

}  // namespace pipkin
