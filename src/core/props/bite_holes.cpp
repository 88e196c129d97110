/*
 * Lets a dish be eaten bite by bite with sprite masks. The builder gives each spot a collider, a
 * disabled hole mask and an inactive crust, and puts them in one group with a guide, a hand and
 * crumbs. `takeBite` trades the collider for the hole, then the guide answers with effects and
 * later moves the hand on. An enabled collider therefore marks a spot as not yet bitten, and the
 * guide's searches rely on it. `finishBites` opens all that is left and reports the end.
 */
#include "core/props/bite_holes.h"

#include "core/props/hands.h"
#include "core/props/prompt.h"
#include "core/props/sorting.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

constexpr float kDrawnRadius = 140;
constexpr float kCrustReach = 1.15f;
constexpr float kHandAwaySeconds = 0.8f;
/// Earlier bites lie on top, so a press under the hand takes the one it points at.
constexpr float kDepthStep = 0.01f;
/// Most of a hole in an upright dish lies above and outside its spot.
constexpr Vec2 kUprightCentre{0, 88};
constexpr float kUprightLean = 38;

/// Answers each bite of a group, and walks the hand from one to the next.
class BiteGuide : public Behaviour {
public:
    Refs<Object> areas;
    Ref<Object> hand;
    Ref<ParticleSystem> crumbs;
    Sound anotherBite = "common/say_another_bite";
    Action onBite, onFinished;

    void answer(Object& area) {
        // Comes before the crumbs are placed, because it may move the area to another spot.
        moveToFront(area);
        if (onBite) onBite();
        crumbs->object().setPosition(area.position());
        crumbs->play();
        motion(*object().parent(), TweenRegistry::Feedback)
            .value(1, 0.94f, 0.4f, [&dish = *object().parent()](float factor) { dish.squash = factor; })
            .ease(Ease::Punch);
        hand->setActive(false);
        // After any bite the hand's prompt asks for another one instead of speaking its opening
        // line.
        hand->child(0).get<Prompt>()->voice->clip = anotherBite;
        // A quick bite restarts the wait: with bites at 0 and 0.5 seconds the hand returns at 1.3,
        // not at 0.8.
        cancelInvoke();
        invoke(&BiteGuide::pointAtNextBite, kHandAwaySeconds);
    }

private:
    void onEnabled() override { pointAtNextBite(); }

    Refs<Object>::iterator nextBite() {
        return std::ranges::find_if(areas, [](Target area) { return area->get<Collider>()->enabled(); });
    }

    /// Whether a hole has opened there already, so that nothing is left to bite.
    bool eatenAt(Vec2 world) const {
        return std::ranges::any_of(areas, [&](Target area) {
            const Ref<SpriteMask> hole = area->get<SpriteMask>();
            if (!hole->enabled()) return false;
            // The centre is in the mask's own pixels, so it goes through the area's transform,
            // which brings in its lean, scale and present place.
            const Vec2 middle = area->toWorld() * (hole->centre * area->pixel);
            const Vec2 scale = area->worldScale();
            // The smaller scale keeps the circle inside a hole that is stretched unevenly. An area
            // scaled to 0.5 has a radius of 140 * 0.5 = 70 pixels.
            const float radius = kDrawnRadius * area->pixel * std::min(std::abs(scale.x), std::abs(scale.y));
            return distance(world, middle) < radius;
        });
    }

    /// The first bite left whose spot has not been eaten away with an earlier one; or else the first bite left.
    Refs<Object>::iterator biteToShow() {
        const auto uneaten = std::ranges::find_if(
            areas, [&](Target area) { return area->get<Collider>()->enabled() && !eatenAt(area->position()); });
        // When every remaining spot is already eaten away, the hand still points at one, since its
        // collider still waits for a press. With none left this is the end iterator.
        return uneaten != areas.end() ? uneaten : nextBite();
    }

    /// The bitten area changes places with the first one left.
    void moveToFront(Object& area) {
        // The area must be in the list, with its collider already off. With 0, 1 and 2 left, a
        // press on 2 swaps it with 0: the hole opens at the first place, the list becomes 2, 1, 0,
        // and 1 is next.
        const auto bitten = std::ranges::find(areas, Ref<Object>(area));
        const auto first = nextBite();
        // Covers a bite that was itself the first one left, and the last bite, where `first` is
        // the end and must not be dereferenced.
        if (first > bitten) return;
        // The whole local pose changes hands, so each area takes on the lean and depth that belong
        // to its new spot.
        std::swap(area.local, (*first)->local);
        std::iter_swap(first, bitten);
    }

    void pointAtNextBite() {
        const auto next = biteToShow();
        // The hand stays as it is when nothing is left to bite.
        if (next == areas.end()) return;
        hand->setLocalPosition((*next)->localPosition());
        hand->setActive(true);
    }
};

Node hole(Node group, std::string_view name, Vec2 spot, float radius) {
    // The art is scaled from its drawn radius, so a radius of 70 gives a scale of 0.5. The mask
    // stays off until a bite opens it.
    return group.spriteMask(name, "common/bite").at(spot * group->pixel).scale(radius / kDrawnRadius).off<SpriteMask>();
}

}  // namespace

ParticleStyle crumbShower(const std::vector<Color>& colors) {
    return {.art = {"common/crumb"},
            .colors = colors,
            .burst = 16,
            .area = {120, 90},
            .life = {0.6f, 1},
            .speed = {200, 560},
            .direction = {10, 170},
            .gravity = 1700,
            .scale = {0.5f, 1.1f},
            .spin = {-360, 360}};
}

BiteHoles biteHoles(Node dish, std::span<const Vec2> spots, const BiteStyle& style) {
    BiteHoles bites{dish.child("bites"), {}};
    auto& guide = bites.group.add<BiteGuide>();
    guide.onBite = style.onBite;
    guide.onFinished = style.onFinished;
    for (int i = 0; i < std::ssize(spots); ++i) {
        const Node area = hole(bites.group, fmt::format("bite_{}", i), spots[i], style.radius);
        // The box is 280 across before scaling, so it shrinks and grows with the hole.
        bites.areas.push_back(area.box2D(Vec2(2 * kDrawnRadius)).depth(float(i) * kDepthStep).tag("bite"));
        if (style.upright) {
            // Spots right of the middle lean by -38 degrees; the others, including one at x = 0,
            // by 38.
            area.angle(spots[i].x > 0 ? -kUprightLean : kUprightLean).get<SpriteMask>().centre = kUprightCentre;
        }
        area.get<SpriteMask>().sprite = style.shape;
        // `takeBite` finds this child by its name. It has the hole's shape at 1.15 times the size,
        // in a mask group of its own.
        area.spriteMask("crust", style.shape, kCrustMask).scale(kCrustReach).inactive();
        guide.areas.push_back(area);
    }
    // These two have no collider and are not in the guide's list, so no bite opens them.
    // `finishBites` switches them on with the rest to clear what lies between the holes.
    hole(bites.group, "scraps", {0, 0}, kScreenCover.y);
    hole(bites.group, "crust scraps", {0, 0}, kScreenCover.y).get<SpriteMask>().group = kCrustMask;

    guide.hand = tapHand(bites.group, style.prompt).inactive();
    guide.hand->name = "hand";
    // Unmasked, so that the holes do not cut the crumbs away.
    guide.crumbs = bites.group.particles("crumbs", crumbShower(style.crumbs))
                       .layer(Layer::Layer5)
                       .order(kCelebrationOrder)
                       .masked(Masking::None);
    return bites;
}

void takeBite(Target area) {
    // Must come before the guide answers, or its search for the first spot left could return this
    // one.
    area->get<Collider>()->setEnabled(false);
    area->get<SpriteMask>()->setEnabled(true);
    area->findChild("crust")->setActive(true);
    if (const auto guide = area->getInParents<BiteGuide>()) guide->answer(*area);
}

void finishBites(Target area) {
    const Refs<Object> group = area->parent()->children();
    // With no collider left on, a pending call to `pointAtNextBite` finds no spot and does not
    // bring the hand back.
    each::setColliders(group, false);
    // Reaches the group's direct children only: the holes and the two scraps masks, not the crust
    // inside each area.
    each::part<SpriteMask>(group, [](SpriteMask& mask) { mask.setEnabled(true); });
    const auto guide = area->getInParents<BiteGuide>();
    if (guide && guide->onFinished) guide->onFinished();
}

}  // namespace pipkin
