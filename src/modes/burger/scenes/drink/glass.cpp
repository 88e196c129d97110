/*
 * Recolours the drink's drawings by swapping colours, and stacks the glass from its back, masked
 * drink, hidden straws and front. The drink shows only inside the mask, so moving it up or down
 * changes the level.
 */
#include "modes/burger/scenes/drink/glass.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/drink/drink.h"

namespace pipkin::drink {

// Pairs each colour of the centre flavour with its counterpart in `to`. A drawing must use exactly
// the centre flavour's colours for the swaps to find them.
Art inFlavour(std::string_view drawing, const Flavour& to) {
    const Flavour& drawn = kFlavours[Grelvane::Scene3::kCentre];
    auto swaps = repaint(drawn.machine, to.machine);
    swaps.push_back({drawn.juice, to.juice});
    return {drawing, swaps};
}

Art juiceOf(const Flavour& flavour) {
    return inFlavour("burger/drink/juice", flavour);
}

Art fruitOf(const Flavour& flavour) {
    return fmt::format("burger/drink/{}", flavour.fruit);
}

Glass addGlass(Node parent, float level) {
    const Node root = parent.child("glass").order(kGlassOrder + 2);
    groundShadow(root, 300).at(0, -182).order(kGlassOrder);
    root.sprite("back", "burger/drink/glass_back").order(kGlassOrder);
    root.spriteMask("inside", "burger/drink/glass_inside");
    const Node juice =
        root.sprite("juiceObj", juiceOf(kFlavours[Grelvane::Scene3::kCentre])).at(0, level).masked(Masking::Inside);
    // The lines are a child of the juice, so they rise and fall with it.
    Glass glass{root, juice, juice.sprite("lines", "burger/drink/lines").inactive(), {}};
    for (const std::string_view kind : kStraws) {
        const Node straw =
            root.sprite("straw", fmt::format("burger/drink/straw_{}", kind)).pivotAt(70, 496).at(-20, -150);
        glass.straws.push_back(straw.inactive());
    }
    root.sprite("front", "burger/drink/glass_front");
    return glass;
}

}  // namespace pipkin::drink
