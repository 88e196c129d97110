/*
 * Turns the event queue into touches, one frame's worth at a time, and then acts on them. read()
 * ages the known fingers, applies events until one has to wait, and publishes the result;
 * dispatch() comes after it and calls handlers according to each finger's phase. An event that
 * waits holds back everything behind it, so the order of events is kept. A finger remembers the
 * button, scroll view and object it pressed until it is released.
 */
#include "platform/internal/pointers.h"

#include "platform/internal/systems.h"

namespace pipkin::detail {
namespace {

constexpr float kPressedSquash = 0.92f;
/// A finger that slides this many pixels over a scroll view is scrolling, not tapping.
constexpr float kScrollThreshold = 40;

// Flips the y axis: in a view 1080 high, y = 100 becomes 980.
Vec2 viewToScreen(Vec2 view) {
    return {view.x, viewSize().y - view.y};
}

template <class T>
Ref<T> owning(Ref<Graphic> graphic) {
    return graphic ? graphic->object().getInParents<T>() : nullptr;
}

}  // namespace

void Pointers::read() {
    // A finger that ended stays for the rest of its frame, so that publish() and dispatch() still
    // see it, and goes only here.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
    for (Finger& finger : fingers_) {
        finger.touch.phase = TouchPhase::Stationary;
        // Saved before any event moves the finger, so that drag() can scroll by the whole frame's
        // travel.
        finger.previous = finger.touch.screen;
    }
    input.backPressed = false;

    auto next = queue.begin();
    while (next != queue.end() && apply(*next)) ++next;
    queue.erase(queue.begin(), next);
    publish();
}

void Pointers::cutOff() {
    // Replaces whatever was queued, so a pending release can no longer become a click.
    queue.assign(1, {InputEvent::Kind::FocusLost});
}

bool Pointers::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // The first back key of a frame is taken; a second finds the flag set and waits, so two quick
    // presses are seen in two frames.
    if (event.kind == Kind::BackKey) return !std::exchange(input.backPressed, true);
    if (event.kind == Kind::FocusLost) return endAll();

    const auto finger = std::ranges::find(fingers_, event.pointer, [](const Finger& known) { return known.touch.id; });
    // A move or release of an unknown pointer is consumed without effect.
    if (finger == fingers_.end()) return event.kind != Kind::PointerDown || putDown(event);

    // However quick a tap is, behaviours see it begin in one frame and end in a later one.
    Touch& touch = finger->touch;
    // An event that reuses the id of an ended finger waits as well, until read() has removed that
    // finger.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    // Nor may the end of a quick drag be lost in the frame of its release.
    if (touch.phase == TouchPhase::Moved && event.kind == Kind::PointerUp) return false;
    touch.screen = viewToScreen(event.position);
    // Several moves in one frame merge into one, and the last position wins.
    touch.phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

bool Pointers::putDown(const InputEvent& event) {
    // The finger that lands when no other is the pointer becomes it, and stays so until it is
    // removed.
    const auto pointer = std::ranges::find_if(fingers_, &Finger::isPointer);
    const bool isPointer = pointer == fingers_.end();
    // Waiting a frame lets the new finger become the pointer itself instead of a second one beside
    // a pointer that is leaving.
    if (!isPointer && pointer->touch.phase == TouchPhase::Ended) return false;
    // Consumed and forgotten: the later moves and release of this finger are then those of an
    // unknown pointer.
    if (!isPointer && !input.multiTouch) return true;

    const Vec2 screen = viewToScreen(event.position);
    // `previous` can stay zero, because the next read() sets it before the first drag().
    fingers_.push_back({.touch = {event.pointer, TouchPhase::Began, screen}, .isPointer = isPointer, .start = screen});
    return true;
}

bool Pointers::endAll() {
    // A touch begun in this frame has to be seen as pressed before it can end.
    if (std::ranges::any_of(fingers_, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Began; }))
        return false;
    for (Finger& finger : fingers_) {
        // A finger already lifted in this frame has the phase Ended and keeps its right to click.
        if (std::exchange(finger.touch.phase, TouchPhase::Ended) != TouchPhase::Ended) finger.mayClick = false;
    }
    return true;
}

void Pointers::publish() {
    input.pointerWentDown = input.pointerHeld = input.pointerWentUp = false;
    touches_.clear();
    for (const Finger& finger : fingers_) {
        touches_.push_back(finger.touch);
        if (!finger.isPointer) continue;
        input.pointer = finger.touch.screen;
        // In its first frame a pointer both went down and is held; in its last it went up and is
        // no longer held.
        input.pointerWentDown = finger.touch.phase == TouchPhase::Began;
        input.pointerWentUp = finger.touch.phase == TouchPhase::Ended;
        input.pointerHeld = !input.pointerWentUp;
    }
    input.touches = touches_;
}

void Pointers::dispatch(Sound buttonSound) {
    for (Finger& finger : fingers_) {
        switch (finger.touch.phase) {
            case TouchPhase::Began: press(finger, buttonSound); break;
            case TouchPhase::Ended: release(finger); break;
            // A finger at rest comes here too, so onDrag() is called in each frame between press
            // and release.
            default: drag(finger);
        }
    }
}

void Pointers::press(Finger& finger, Sound buttonSound) {
    const Ref<Graphic> graphic = uiAt(finger.touch.world());
    // Both lookups come before any handler runs, since a handler may change what lies under the
    // finger.
    const Ref<Collider> collider = finger.isPointer ? colliderAt(finger.touch.world()) : nullptr;
    const Ref<Button> button = owning<Button>(graphic);
    finger.scrollView = owning<ScrollView>(graphic);

    if (finger.isPointer) selected_ = nullptr;
    // A button that another finger holds is not taken again, so each press is matched by one
    // release.
    if (button && button->usable() && std::ranges::find(fingers_, button, &Finger::button) == fingers_.end()) {
        finger.button = button;
        selected_ = button->object();
        if (!button->quiet) {
            button->object().squash = kPressedSquash;
            playSound(buttonSound);
        }
        systems().world.guard(button->name(), button->onPress);
    }
    if (collider) {
        finger.pressed = collider->object();
        systems().tellBehaviours(*finger.pressed, [](Behaviour& behaviour) { behaviour.onPress(); });
    }
}

void Pointers::drag(Finger& finger) {
    if (finger.scrollView && finger.scrollView->isLive()) {
        // Measured from the start, so slides of 30 and then 15 pixels the same way cross the
        // threshold of 40. Once crossed, the finger goes on scrolling even if it returns, and
        // cannot click.
        if (distance(finger.start, finger.touch.screen) > kScrollThreshold) finger.mayClick = false;
        if (!finger.mayClick) {
            systems().world.guard(finger.scrollView->name(), [&] {
                finger.scrollView->scrollBy((finger.touch.screen - finger.previous) / kPixelsPerUnit);
            });
        }
    }
    if (finger.pressed) systems().tellBehaviours(*finger.pressed, [](Behaviour& behaviour) { behaviour.onDrag(); });
}

void Pointers::release(Finger& finger) {
    if (const Ref<Button> button = std::exchange(finger.button, nullptr)) {
        // Decided before onRelease() runs, which may change what lies there. onRelease() is called
        // even when the finger has slid off and there is no click.
        const bool clicked = finger.mayClick && owning<Button>(uiAt(finger.touch.world())) == button;
        button->object().squash = 1;
        systems().world.guard(button->name(), button->onRelease);
        // Another finger may have pressed another button since: a click's handlers ask for the button clicked.
        if (clicked) {
            selected_ = button->object();
            button->click();
        }
    }
    if (finger.pressed) systems().tellBehaviours(*finger.pressed, [](Behaviour& behaviour) { behaviour.onRelease(); });
}

}  // namespace pipkin::detail
