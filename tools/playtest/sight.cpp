#include "playtest/sight.h"

#include "core/props/rewarded_lock.h"
#include "platform/platform.h"

namespace pipkin::playtest {
namespace {

Rect screen() {
    return {{0, 0}, viewSize()};
}

/// The top-centre 640 x 90 pixels of the window.
Rect banner() {
    const float middle = viewSize().x / 2;
    return {{middle - 320, 0}, {middle + 320, 90}};
}

bool liesOver(const Object& a, const Object& b) {
    return std::pair(a.sortingLayer(), a.sortingOrder()) > std::pair(b.sortingLayer(), b.sortingOrder());
}

/// Grows `bounds` over all the graphics that pass their touches to one button.
void growOverGraphics(const Object& object, Rect& bounds) {
    if (!object.isActive()) return;
    const Ref<Graphic> graphic = object.get<Graphic>();
    if (graphic && graphic->enabled() && graphic->catchesTouches) bounds = bounds.including(graphic->worldBounds());
    for (int i = 0; i < object.childCount(); ++i) growOverGraphics(object.child(i), bounds);
}

bool listens(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->isLive() && dynamic_cast<Behaviour*>(component.get());
    });
}

bool showsPicture(const Object& object) {
    if (!object.isActiveInTree()) return false;
    for (const Drawable* drawable : object.drawables()) {
        const auto* picture = dynamic_cast<const SpriteRenderer*>(drawable);
        if (picture && picture->enabled() && picture->sprite && picture->color.a > 0) return true;
    }
    for (int i = 0; i < object.childCount(); ++i) {
        if (showsPicture(object.child(i))) return true;
    }
    return false;
}

void follow(SeenHand& hand) {
    constexpr float kStillWithin = 0.15f;
    constexpr float kLandingSeconds = 0.2f;
    const bool wasShown = std::exchange(hand.shown, showsPicture(hand.hint->object()));
    const bool travelled = hand.shownSeconds > 1 && hand.stillSeconds >= kLandingSeconds;
    hand.justLanded = wasShown && !hand.shown && hand.drags() && travelled;
    if (!hand.shown) return;

    hand.fingertip = hand.hint->object().position();
    if (!wasShown) {
        hand.appearedAt = hand.fingertip;
        hand.shownSeconds = 0;
    }
    if (!wasShown || distance(hand.fingertip, hand.restingAt) > kStillWithin) {
        hand.restingAt = hand.fingertip;
        hand.stillSeconds = 0;
    }
    hand.shownSeconds += kTickSeconds;
    hand.stillSeconds += kTickSeconds;
}

}  // namespace

std::optional<Control> controlAt(Vec2 world) {
    if (!screen().contains(worldToView(world))) return std::nullopt;
    const Ref<Graphic> graphic = uiAt(world);
    const Ref<Button> button = graphic ? graphic->object().getInParents<Button>() : nullptr;
    if (button && button->usable()) {
        Control control{button->object(), graphic->worldBounds()};
        growOverGraphics(button->object(), control.bounds);
        return control;
    }
    const Ref<Collider> collider = colliderAt(world);
    if (!collider || !listens(collider->object())) return std::nullopt;
    if (graphic && liesOver(graphic->object(), collider->object())) return std::nullopt;
    return Control{collider->object(), collider->worldBounds()};
}

std::vector<Control> liveControls() {
    std::vector<Control> controls;
    forEachActiveObject([&](Object& object) {
        const Ref<Collider> collider = object.get<Collider>();
        const Ref<Graphic> graphic = object.get<Button>() ? object.get<Graphic>() : nullptr;
        if (!collider && !graphic) return;
        const auto control = controlAt((graphic ? graphic->worldBounds() : collider->worldBounds()).centre());
        if (control && control->object == Ref(object)) controls.push_back(*control);
    });
    return controls;
}

std::string whyNotATarget(Vec2 world) {
    if (!screen().contains(worldToView(world))) return "off the screen";
    if (banner().contains(worldToView(world))) return "under the banner";
    const std::optional<Control> control = controlAt(world);
    if (!control) {
        const Ref<Graphic> graphic = uiAt(world);
        return graphic ? fmt::format("at '{}', which covers the spot but takes no touch", graphic->name())
                       : "at nothing that takes a touch";
    }
    const std::string& name = control->object->name;
    const Vec2 size = control->bounds.size() * kPixelsPerUnit;
    if (std::min(size.x, size.y) + 0.5f < kMinTouchSize) {
        return fmt::format("at '{}', which is only {:.0f} x {:.0f} pixels", name, size.x, size.y);
    }
    return isLocked(control->object) ? fmt::format("at '{}', which is locked", name) : "";
}

void HandWatcher::look(int sceneLoads) {
    // Hands made during play are rare, so the whole tree is searched only now and then.
    constexpr int kLooksPerSearch = 60;
    std::erase_if(hands_, [](const SeenHand& hand) { return !hand.hint; });
    if (std::exchange(sceneLoads_, sceneLoads) != sceneLoads || ++looks_ % kLooksPerSearch == 0) {
        forEachActiveObject([this](Object& object) {
            if (!object.parent()) discover(object);
        });
    }
    for (SeenHand& hand : hands_) follow(hand);
}

void HandWatcher::discover(const Object& object) {
    const Ref<Hint> hint = object.get<Hint>();
    if (hint && std::ranges::find(hands_, hint, &SeenHand::hint) == hands_.end()) hands_.push_back({hint});
    for (int i = 0; i < object.childCount(); ++i) discover(object.child(i));
}

}  // namespace pipkin::playtest
