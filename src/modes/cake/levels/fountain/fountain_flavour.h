#pragma once

#include <string_view>
#include <vector>

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

/// Turns the fountain and the flavoured layers of a cake to the level's flavour as its object is made: each
/// picture of a list takes that list's sprite at the flavour, 0 for chocolate and 1 for vanilla.
class FountainCholateOrVanella : public Behaviour {
public:
    Refs<SpriteRenderer> baselayer, UltiLayer, FontainLayer, lastBottomLayer, SecondLastLayer, SecondLayer, CakeTop,
        top;
    std::vector<Art> BaseLayerSp, UltiLayerSp, FontainLayerSp, lastBottomSp, SecondLastSp, SecondSp, CakeTopSp, TopSp;

private:
    void onCreated() override;
};

/// The level's flavour: 0 for chocolate, 1 for vanilla, and vanilla before any choice or outside the mode.
int fountainFlavour();

/// The fountain level's drawings are made in chocolate; these turn one to vanilla. Any flavour but 0 is vanilla.
std::vector<ColorSwap> flavourSwaps(int flavour);
/// A chocolate drawing in `flavour`.
Art flavoured(std::string_view art, int flavour);

}  // namespace pipkin
