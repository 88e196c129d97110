/*
 * Maps each property to the object's transform or to a component's field, packed into four
 * channels. Writing first reads the current value, so channels outside the mask keep what they
 * had, and a missing component shows up before anything is changed.
 */
#include "platform/property.h"

#include "platform/ui.h"

namespace pipkin {
namespace {

// A `CanvasGroup` takes precedence: on an object that has both, the group's alpha is read and
// written and the graphic's own colour stays as it is.
float& alphaOf(const Object& object) {
    if (const auto group = object.get<CanvasGroup>()) return group->alpha;
    return object.get<Graphic>()->color.a;
}

}  // namespace

Channels readProperty(const Object& object, Property property) {
    switch (property) {
        case Property::None: break;
        case Property::Position: return {object.position(), 0, 0};
        case Property::LocalPosition: return {object.local.position, 0};
        case Property::AnchoredPosition: return {object.anchoredPosition(), 0, 0};
        case Property::Scale: return {object.local.scale, 0};
        case Property::Euler: return {object.local.euler, 0};
        // Single values travel in the first channel, so a write to alpha or fill takes effect only
        // when the mask includes `kAxisX`.
        case Property::Alpha: return {alphaOf(object), 0, 0, 0};
        case Property::Fill: return {object.get<SpriteRenderer>()->fillAmount, 0, 0, 0};
        case Property::Tint: {
            const Color color = object.get<Graphic>()->color;
            return {color.r, color.g, color.b, color.a};
        }
    }
    return Channels(0);
}

void writeProperty(Object& object, Property property, Channels value, Axes axes) {
    const Channels old = readProperty(object, property);
    for (int axis = 0; axis < 4; ++axis) {
        // Bit n of the mask stands for channel n. With `kAxisY`, which is 2, only 2 >> 1 & 1 gives
        // 1, so y takes the new value while x, z and w get the old ones back.
        if (!(axes >> axis & 1)) value[axis] = old[axis];
    }
    switch (property) {
        case Property::None: break;
        case Property::Position: object.setPosition(Vec2(value)); break;
        case Property::LocalPosition: object.local.position = Vec3(value); break;
        case Property::AnchoredPosition: object.setAnchoredPosition(Vec2(value)); break;
        case Property::Scale: object.local.scale = Vec3(value); break;
        case Property::Euler: object.local.euler = Vec3(value); break;
        case Property::Alpha: alphaOf(object) = value.x; break;
        case Property::Fill: object.get<SpriteRenderer>()->fillAmount = value.x; break;
        case Property::Tint: object.get<Graphic>()->color = {value.x, value.y, value.z, value.w}; break;
    }
}

}  // namespace pipkin
