#include "playtest/sight.h"

#include "core/props/rewarded_lock.h"
#include "core/props/scene_frame.h"
#include "platform/platform.h"
#include "playtest/picture.h"

namespace pipkin::playtest {
namespace {

/// The banner's width, centred on the top edge, and its height.
constexpr Vec2 kBannerSize{640, 90};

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

/// The hands themselves and particles are drawn over targets without hiding them.
bool seeThrough(const Object* owner) {
    if (owner && owner->get<ParticleSystem>()) return true;
    for (; owner; owner = owner->parent()) {
        if (owner->get<Hint>()) return true;
    }
    return false;
}

std::string describe(Vec2 world) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("({:.0f}, {:.0f})", world.x * kPixelsPerUnit + 0.0f, world.y * kPixelsPerUnit + 0.0f);
}

}  // namespace

Vec2 viewToWorld(Vec2 view) {
    const Vec2 origin = worldToView(Vec2(0)), unit = worldToView(Vec2(1)) - origin;
    return (view - origin) / unit;
}

std::optional<Control> controlAt(Vec2 world) {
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

std::string HandWatcher::whyOffScreen(Vec2 view) const {
    const Vec2 size = list_->viewSize;
    if (!Rect{{0, 0}, size}.contains(view)) return "off the screen";
    const Rect banner{{(size.x - kBannerSize.x) / 2, 0}, {(size.x + kBannerSize.x) / 2, kBannerSize.y}};
    return banner.contains(view) ? "under the banner" : "";
}

std::string HandWatcher::whyNotATarget(Vec2 world) const {
    const Vec2 view = worldToView(world);
    if (std::string reason = whyOffScreen(view); !reason.empty()) return reason;
    const std::optional<Control> control = controlAt(world);
    if (!control) {
        const Ref<Graphic> graphic = uiAt(world);
        return graphic ? fmt::format("at '{}', which covers the spot but takes no touch", graphic->name())
                       : "at nothing that takes a touch";
    }
    const std::string& name = control->object->name;
    if (name == kBackButtonName) return fmt::format("at '{}', which leaves the scene", name);
    const Vec2 size = control->bounds.size() * kPixelsPerUnit;
    if (std::min(size.x, size.y) + 0.5f < kMinTouchSize) {
        return fmt::format("at '{}', which is only {:.0f} x {:.0f} pixels", name, size.x, size.y);
    }
    if (isLocked(control->object)) return fmt::format("at '{}', which is locked", name);
    const std::string unseen = whyUnseen(*list_, *control->object, view, seeThrough);
    return unseen.empty() ? "" : fmt::format("at '{}', {}", name, unseen);
}

std::string HandWatcher::whyHidden(const SeenHand& hand) const {
    constexpr float kUnseenSeconds = 6;
    if (hand.unseenSeconds < kUnseenSeconds) return "";
    const std::string where = whyOffScreen(worldToView(hand.unseenAt));
    return fmt::format("the hand at {} is switched on but not drawn{}", describe(hand.unseenAt),
                       where.empty() ? "" : ": it is " + where);
}

std::string HandWatcher::whyMisleading(const SeenHand& hand) const {
    if (std::string reason = whyNotATarget(hand.pressPoint()); !reason.empty()) {
        return fmt::format("the hand at {} points {}", describe(hand.pressPoint()), reason);
    }
    if (!hand.drags() || !hand.landedAt) return "";
    const std::string reason = whyOffScreen(worldToView(*hand.landedAt));
    return reason.empty() ? ""
                          : fmt::format("the hand that drags from {} lands at {}, {}", describe(hand.pressPoint()),
                                        describe(*hand.landedAt), reason);
}

// Asked with the item still held where the hand landed. Many items are taken by what they meet on the way, before
// they are let go; one that still follows the finger must be over what takes it: a drop zone, or the picture of
// something that has a collider.
std::string HandWatcher::whyNotADropSpot(const Object& item, Vec2 at, bool taken) const {
    if (std::string reason = whyOffScreen(worldToView(at)); !reason.empty()) {
        return fmt::format("the hand that drags '{}' lands at {}, {}", item.name, describe(at), reason);
    }
    if (taken) return "";
    const auto inItem = [&](const Object& object) { return object.isInside(item) || item.isInside(object); };
    // A collider that meets another of its kind has set off what that one does.
    const Ref<Collider> own = item.get<Collider>();
    bool meets = false;
    forEachActiveObject([&](Object& object) {
        const Ref<Collider> other = object.get<Collider>();
        meets |= own && other && other->isLive() && other->kind() == own->kind() && !inItem(object) &&
                 other->worldBounds().overlaps(own->worldBounds());
    });
    if (meets) return "";
    const auto isTarget = [&](const Object* object) {
        for (; object; object = object->parent()) {
            if (object == &item) return false;
            const Ref<Collider> collider = object->get<Collider>();
            if (collider && collider->isLive()) return true;
        }
        return false;
    };
    bool overZone = false;
    forEachActiveObject([&](Object& object) {
        const Ref<Collider> collider = object.get<Collider>();
        overZone |= collider && collider->isLive() && collider->contains(at) && isTarget(&object);
    });
    if (overZone) return "";
    // Or on a thing drawn there, such as the dough under a rolling pin or the paper under a pen: not the item, not
    // a hand, and not the scenery that reaches across the screen.
    const Vec2 view = worldToView(at);
    const float scenery = 0.9f * list_->viewSize.x;
    for (const DrawItem& drawn : list_->items) {
        if (!drawn.object || inItem(*drawn.object) || seeThrough(drawn.object)) continue;
        Rect bounds{drawn.quad.corners[0], drawn.quad.corners[0]};
        for (const Vec2 corner : drawn.quad.corners) bounds = bounds.including({corner, corner});
        if (bounds.size().x < scenery && alphaAt(*list_, drawn, view) >= 0.5f) return "";
    }
    return fmt::format("the hand that drags '{}' lands at {}, on nothing but the scenery", item.name, describe(at));
}

}  // namespace pipkin::playtest
