/*
 * Swaps the active vessel and its button icon, popping the vessel in while the food is hidden.
 */
#include "modes/burger/kit/vessel_choice.h"

#include "core/props/pop_in.h"

namespace pipkin {

void VesselChoice::show(int index, const SceneController& scene, std::string_view word) const {
    const Vessel& chosen = vessels.at(index);
    // Asked before the loop activates the chosen vessel, or no change would be reported.
    if (!chosen.object->isActive()) scene.report(word);
    icon->sprite = chosen.icon;
    for (const Vessel& vessel : vessels) vessel.object->setActive(&vessel == &chosen);
    if (!food->isActive()) popIn(chosen.object, 0.25f);
}

}  // namespace pipkin
