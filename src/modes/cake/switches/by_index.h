#pragma once

#include <vector>

#include "platform/graphics.h"

namespace pipkin::byIndex {

// Scene lists indexed by level design or variant. An index past a list's end, or an empty entry, changes nothing:
// a scene lists only what it has.

template <class T>
const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[std::size_t(index)] : nullptr;
}

inline void showSprite(const std::vector<Art>& sprites, int index, const Ref<SpriteRenderer>& image) {
    const Art* sprite = at(sprites, index);
    if (sprite && image) image->sprite = *sprite;
}

inline void setActive(const std::vector<Ref<Object>>& objects, int index, bool on) {
    const Ref<Object>* object = at(objects, index);
    if (object && *object) (*object)->setActive(on);
}

inline void setAllActive(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) {
        if (object) object->setActive(on);
    }
}

}  // namespace pipkin::byIndex
