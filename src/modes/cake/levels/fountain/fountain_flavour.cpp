#include "modes/cake/levels/fountain/fountain_flavour.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/switches/by_index.h"

namespace pipkin {

int fountainFlavour() {
    return GameController::Instance ? GameController::Instance->CholateOrVanellaIndux : 1;
}

void FountainCholateOrVanella::onCreated() {
    const int flavour = fountainFlavour();
    const auto recolour = [flavour](const Refs<SpriteRenderer>& pictures, const std::vector<Art>& sprites) {
        for (const Ref<SpriteRenderer>& picture : pictures) byIndex::showSprite(sprites, flavour, picture);
    };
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
