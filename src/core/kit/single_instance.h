#pragma once

#include "platform/object.h"

namespace pipkin {

/// Registers the first of its kind while it lives, for as long as its scene does. A copy made meanwhile has its
/// object destroyed.
template <class T>
bool becomeSceneInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance.get() != &candidate) {
        candidate.object().destroy();
        return false;
    }
    instance = candidate;
    return true;
}

/// Registers the first of its kind and keeps its object for the whole run. A later copy's object is destroyed.
template <class T>
bool becomeSingleInstance(Ref<T>& instance, T& candidate) {
    if (!becomeSceneInstance(instance, candidate)) return false;
    candidate.object().keepAcrossScenes();
    return true;
}

}  // namespace pipkin
