#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

class GameController;

/// The decoration particles of one particle layer, one object per variant.
struct particledropHolsclass {
    std::vector<Ref<Object>> particle;
};

/// The order board of level designs 1 and 2. The board that decides chooses the variant of the ordered cake and
/// its particle layer for the whole order; every board then shows that variant's cake.
class BoardingLvl1AndLvl2 : public Behaviour {
public:
    bool canValueDeterMince = false;
    // Sprites by variant, and the images that show them.
    std::vector<Art> CoatinglayerSp, topcakePart, middleLineCakePart, Middlecakepartbottom, bottomBasePart;
    Ref<SpriteRenderer> CoatinglayerImage, TopartImage, MiddleLineCakeImage, MiddleCakePartBottomImage, BottomBaseImage;
    /// By variant.
    std::vector<Ref<Object>> currentFruitSelect;
    /// By particle layer.
    std::vector<particledropHolsclass> particledropHolsclasses;
    /// The fountain design's chocolate pieces, two of which the customer asks for: one of the first three and one
    /// of the last three.
    std::vector<Ref<Object>> cholate;
    /// The fountain design's demanded flavour, by flavour (1 or 2), and the pictures that show it.
    std::vector<Art> vanellaSp;
    std::vector<Ref<SpriteRenderer>> cholateorVanellaRneder;

private:
    void onStarted() override;
    /// What the fountain design asks for besides the cake: the flavour and the two pieces.
    void showTheFountainsDemand(const GameController& run);
};

/// The order board of level design 3, the fondant cake.
class BoardomgLv3 : public Behaviour {
public:
    bool canValueDeterMince = false;
    std::vector<Art> ToppartSp, BottomPartSp;
    Ref<SpriteRenderer> TopartImage, BottomPart;
    /// By variant.
    std::vector<Ref<Object>> Decorationpice;

private:
    void onStarted() override;
};

/// The variant that an order of level designs 1 and 2 gives, from the one the order had.
int variantForBoards1And2(int order, bool replay, int current);
/// The same for level design 3.
int variantForBoard3(int order, bool replay, int current);

}  // namespace pipkin
