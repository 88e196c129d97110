/*
 * Trails icing from the nozzle and grows the coating where the nozzle passes. Each frame the trail
 * takes in a point at the nozzle, lowers the points still in the air and hands the result to the
 * line renderer. The points and their landed flags are parallel lists, newest first, so both are
 * shifted together. Apart from the trail, a contact on the nozzle's box makes the touched part
 * grow through its mask.
 */
#include "modes/cake/levels/pancake/decoration5_icing.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr std::string_view kCoatingTag = "coating";

}  // namespace

void TestScriptsone::onCreated() {
    points.assign(std::size_t(std::max(0, maxPoints)), Vec2{0});
    fixedPoints.assign(points.size(), false);
    if (lineRenderer) lineRenderer->points.assign(points.size(), Vec2{0});
}

void TestScriptsone::onEnabled() {
    if (icingSource) std::ranges::fill(points, icingSource->position());
    fixedPoints.assign(fixedPoints.size(), false);
    draw();
}

bool TestScriptsone::onCake(Vec2 world) const {
    return std::ranges::any_of(cakeLayer, [&](const Ref<Collider>& layer) {
        return layer && layer->enabled() && layer->object().isActiveInTree() && layer->contains(world);
    });
}

void TestScriptsone::onUpdate() {
    if (moveCons && input().pointerHeld) moveCons->setPosition(input().pointerWorld());
    if (points.empty() || !icingSource) return;
    std::shift_right(points.begin(), points.end(), 1);
    std::shift_right(fixedPoints.begin(), fixedPoints.end(), 1);
    points.front() = icingSource->position();
    fixedPoints.front() = false;
    const float drop = dripSpeed * gameClock().delta;
    // Starts at 1 because the newest point is still at the nozzle. At a drip speed of 6, a frame
    // of 1/60 s lowers a falling point by 0.1.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (fixedPoints[i]) continue;
        points[i].y -= drop;
        fixedPoints[i] = onCake(points[i]);
    }
    draw();
}

void TestScriptsone::draw() {
    if (!lineRenderer) return;
    // The line draws in art pixels of its own object's space.
    const Object& line = lineRenderer->object();
    const Affine toLine = line.toWorld().inverse();
    lineRenderer->points.resize(points.size());
    std::ranges::transform(points, lineRenderer->points.begin(),
                           [&](Vec2 world) { return toLine * world / line.pixel; });
}

void SceleConMask::SceleUp() {
    // With the collider off, later passes of the nozzle no longer touch this part, so its growth
    // is not restarted.
    if (MyCollider) MyCollider->setEnabled(false);
    if (SceleObejct) tween(SceleObejct).scale(EndScele, 0.18f).ease(Ease::Linear);
}

void ConsPartsOn::onContact(Collider& other) {
    if (other.object().tag != kCoatingTag) return;
    // Every part of the coating that the nozzle can reach carries its mask.
    if (const auto mask = other.object().get<SceleConMask>()) mask->SceleUp();
}

}  // namespace pipkin
