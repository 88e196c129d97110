/*
 * Gives drawings made in chocolate their vanilla look by exchanging colours, and switches a
 * scene's flavoured pictures to the level's flavour once, as their object is created.
 */
#include "modes/cake/levels/fountain/fountain_flavour.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/switches/by_index.h"

namespace pipkin {

std::vector<ColorSwap> flavourSwaps(int flavour) {
    if (flavour == 0) return {};
    // Fill, shade and outline, the sheen, and the shades' and sheens' other spellings in some drawings.
    return {{0x8A4B2A, 0xFFE8A8}, {0x6E3A1E, 0xF3CF7A}, {0x6E3A1F, 0xF3CF7A},
            {0x582C14, 0xC9924A}, {0xA9653C, 0xFFF4CF}, {0xA8653E, 0xFFF4CF}};
}

Art flavoured(std::string_view art, int flavour) {
    return flavour == 0 ? Art(art) : Art(art, flavourSwaps(flavour));
}

int fountainFlavour() {
    // The stored index goes out as it is, not limited to 0 and 1, so a caller that needs one of
    // the two folds it first, as CholateDrop::begin does.
    return GameController::Instance ? GameController::Instance->CholateOrVanellaIndux : 1;
}

void FountainCholateOrVanella::onCreated() {
    const int flavour = fountainFlavour();
    const auto recolour = [flavour](const Refs<SpriteRenderer>& pictures, const std::vector<Art>& sprites) {
        for (const Ref<SpriteRenderer>& picture : pictures) byIndex::showSprite(sprites, flavour, picture);
    };
    // A list without pictures is passed over: placeFountain fills four of these eight.
    recolour(baselayer, BaseLayerSp);
    recolour(UltiLayer, UltiLayerSp);
    recolour(FontainLayer, FontainLayerSp);
    recolour(lastBottomLayer, lastBottomSp);
    recolour(SecondLastLayer, SecondLastSp);
    recolour(SecondLayer, SecondSp);
    recolour(CakeTop, CakeTopSp);
    recolour(top, TopSp);
}

}  // namespace pipkin
