/*
 * Finds the vessel whose button was tapped by comparing object identity, then either lets a locked
 * one ask for its video or switches the scene to it. A vessel's position in `vessels` is also its
 * position in the caller's words, so both must keep one order.
 */
#include "core/props/vessel_choice.h"

#include "core/props/pop_in.h"
#include "core/props/rewarded_lock.h"

namespace pipkin {
namespace {

bool isDrawn(const Object& thing) {
    const Ref<Graphic> picture = thing.get<Graphic>();
    return thing.isActive() && (!picture || picture->enabled());
}

}  // namespace

std::optional<int> VesselChoice::choose(Target button, const SceneController& scene, std::span<const VesselWords> words,
                                        std::string_view placementStart) const {
    const auto tapped =
        std::ranges::find_if(vessels, [&](const Vessel& vessel) { return vessel.button.get() == &*button; });
    if (tapped == vessels.end()) return std::nullopt;
    const int index = int(tapped - vessels.begin());
    // A span does not check its index, so `words` must be as long as `vessels`.
    const VesselWords& said = words[index];
    if (askedForVideo(button, said.rewardKey, std::string(placementStart) + std::string(said.placement)))
        return std::nullopt;
    show(index, scene, said.shown);
    return index;
}

void VesselChoice::show(int index, const SceneController& scene, std::string_view word) const {
    const Vessel& chosen = vessels.at(index);
    // Asked before the loop below switches the chosen object on; after it, this would never
    // report.
    if (!chosen.object->isActive()) scene.report(word);
    icon->sprite = chosen.icon;
    for (const Vessel& vessel : vessels) vessel.object->setActive(&vessel == &chosen);
    if (!isDrawn(*food)) popIn(chosen.object, popSeconds);
}

}  // namespace pipkin
