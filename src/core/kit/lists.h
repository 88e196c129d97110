#pragma once

#include <vector>

#include "platform/stage.h"

namespace pipkin {

/// Things that a builder hands to a behaviour to be acted on together.
template <class T>
using Refs = std::vector<Ref<T>>;

/// That component of the first active object of that name; empty when there is none.
template <class T>
Ref<T> findOn(std::string_view objectName) {
    const auto found = findObject(objectName);
    return found ? found->get<T>() : nullptr;
}

inline bool nameContains(const Object& object, std::string_view part) {
    return object.name.find(part) != std::string::npos;
}

/// Shows or hides a thing that a builder may have left out, or that may be gone already.
inline void show(const Ref<Object>& thing, bool on = true) {
    if (thing) thing->setActive(on);
}

inline bool shown(const Ref<Object>& thing) {
    return thing && thing->isActive();
}

/// Switches the collider of a thing that has one.
inline void setCollider(const Object& thing, bool on) {
    if (const auto box = thing.get<Collider>()) box->setEnabled(on);
}

inline void setCollider(const Ref<Object>& thing, bool on) {
    if (thing) setCollider(*thing, on);
}

/// An item may have a box of each kind: one for presses, one for contacts.
inline void setBothBoxes(const Object& item, bool on) {
    if (const auto box = item.get<BoxCollider2D>()) box->setEnabled(on);
    if (const auto box = item.get<BoxCollider3D>()) box->setEnabled(on);
}

/// The actions of the drag, drop and event kits. Each goes through a list in order and skips entries that are gone.
namespace each {

template <class T, class Act>
void of(const Refs<T>& list, Act act) {
    for (const auto& entry : list) {
        if (entry) act(*entry);
    }
}

/// Components: colliders, pictures, buttons, animators.
template <class T>
void setEnabled(const Refs<T>& list, bool on) {
    of(list, [on](Component& component) { component.setEnabled(on); });
}

/// Objects, or the objects of components.
template <class T>
void setActive(const Refs<T>& list, bool on) {
    of(list, [on](Target target) { target->setActive(on); });
}

/// Shows the one at `index` and hides the rest.
inline void showOnly(const Refs<Object>& list, int index) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i]) list[i]->setActive(i == index);
    }
}

template <class T>
void setLayer(const Refs<T>& list, Layer layer) {
    of(list, [layer](Target target) { target->layer = layer; });
}

/// Sounds or particles.
template <class T>
void play(const Refs<T>& list) {
    of(list, [](T& player) { player.play(); });
}

template <class T>
void stop(const Refs<T>& list) {
    of(list, [](T& player) { player.stop(); });
}

template <class T>
void destroy(const Refs<T>& list) {
    of(list, [](T& doomed) { doomed.destroy(); });
}

/// The component `Part` of each object that has one.
template <class Part, class Act>
void part(const Refs<Object>& list, Act act) {
    of(list, [&](Object& object) {
        if (const Ref<Part> found = object.get<Part>()) act(*found);
    });
}

/// The box collider of each object that has one.
inline void setColliders(const Refs<Object>& list, bool on) {
    part<Collider>(list, [on](Collider& box) { box.setEnabled(on); });
}

/// Starts animator i afresh in state i. Whatever has no partner in the other list is skipped.
inline void restart(const Refs<Animator>& animators, const std::vector<std::string>& states) {
    for (std::size_t i = 0; i < std::min(animators.size(), states.size()); ++i) {
        if (animators[i]) animators[i]->restart(states[i]);
    }
}

}  // namespace each
}  // namespace pipkin
