#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/draw_list.h"
#include "platform/object.h"

namespace pipkin::playtest {

/// Where each drawing is transparent, from pictures rasterised at a quarter of the size at which they are shown.
class ArtAlpha {
public:
    /// Notes the sizes at which a newly loaded scene shows its drawings. Each is rasterised when first looked at.
    void expect(std::span<const ArtUse> uses);
    /// From 0 to 1, at `uv` from the drawing's top left.
    float at(Art art, Vec2 uv);

private:
    struct Map {
        bool ready = false;
        float zoom = 1;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    Map& entry(Art art);

    /// By the drawing's id. A drawing's shape never changes, so they are kept for the whole run.
    std::vector<Map> maps_;
};

/// The one store of drawings' alpha for the whole run.
ArtAlpha& artAlpha();

/// The opacity, from 0 to 1, with which `item` is drawn at that view point, with its clip and sprite masks.
float alphaAt(const DrawList& list, const DrawItem& item, Vec2 view);

/// Whether `object` is `owner` or one of its parents.
bool owns(const Object& object, const Object* owner);

/// Drawings that may lie over a target without hiding it: the hands themselves and particles.
using SeeThrough = std::function<bool(const Object* owner)>;

/// Why `object`'s own drawing, or that of its children, cannot be seen at that view point; empty when it can. A bare
/// collider, which draws nothing, is judged by the picture of the nearest parent that draws.
/// Says what covers it, or that it is not drawn or transparent there.
std::string whyUnseen(const DrawList& list, const Object& object, Vec2 view, const SeeThrough& seeThrough);

}  // namespace pipkin::playtest
