#include "modes/icecream_donut/scenes/factory/factory_ice_cream.h"

#include "core/kit/global_script.h"
#include "modes/icecream_donut/scenes/ice_cream.h"

namespace pipkin {

FactoryIceCream addFactoryIceCream(Node parent, std::string_view name, float size) {
    // The hand-over to the eating scene sets the scale of the whole to 5, so the parts are that much smaller.
    constexpr float kShrink = FactoryIceCream::kServedSize / 5;
    constexpr int kStrawberryCream = 1;

    const Node whole = parent.child(name).scale(size / kShrink);
    const auto part = [whole](std::string_view partName, Art art, float y, float scale = 1) {
        return whole.sprite(partName, art).at(0, y * kShrink * whole->pixel).artScale(scale * kShrink);
    };
    return {whole,
            part("cone", coneArt(GlobalScript::selectedConeInMaking), -200),
            part("filling", "icecream/factory/filling", 0),
            part("nuts", "icecream/factory/nuts", 0),
            part("cream", creamArt(kStrawberryCream), 153, 0.875f),
            part("lines", "icecream/factory/lines", 153, 0.875f),
            part("top cream", "icecream/factory/top_cream", 305, 0.85f)};
}

}  // namespace pipkin
