/*
 * Picks what the customer orders and shows it on the order boards. A board with
 * `canValueDeterMince` set writes its choice to the controller; the display code then reads it
 * back from there, so the deciding board has to start before one that only shows. Without a
 * controller a board leaves the scene as it is.
 */
#include "modes/cake/switches/boards.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/switches/by_index.h"
#include "platform/random.h"

namespace pipkin {

namespace {

constexpr int kVariants = 3;
constexpr int kFountainDesign = 2;
/// The fountain's pieces: one is asked for from each half.
constexpr int kPiecesInAHalf = 3;

}  // namespace

// `below` leaves out its upper bound, so a replay draws 0, 1 or 2. Otherwise the order number
// decides: order 4 gives 0, while order 3 has no entry and keeps `current`.
int variantForBoards1And2(int order, bool replay, int current) {
    if (replay) return rng().below(0, kVariants);
    switch (order) {
        case 2: return 1;
        case 4: return 0;
        case 6: return 2;
        default: return current;
    }
}

int variantForBoard3(int order, bool replay, int current) {
    if (replay) return rng().below(0, kVariants);
    switch (order) {
        case 1: return 0;
        case 5: return 1;
        case 7: return 2;
        default: return current;
    }
}

void BoardingLvl1AndLvl2::onStarted() {
    if (!GameController::Instance) return;
    GameController& run = *GameController::Instance;
    if (canValueDeterMince) {
        run.CurrentCakePieceValue = variantForBoards1And2(run.LvlEncounterd, run.Repleated, run.CurrentCakePieceValue);
        run.DecoParticleLayer = rng().below(0, kVariants);
        // Emptied for each new order, since the fountain's demand shows only while this list has
        // entries.
        run.CholateIndux.clear();
        if (run.CurrentLvlNo == kFountainDesign) {
            // The fountain cake is never the plain variant.
            if (run.Repleated) run.CurrentCakePieceValue = rng().below(1, kVariants);
            // Comes after the draw and overrides it: order 2 has variant 1 in a replay too.
            if (run.LvlEncounterd == 2) run.CurrentCakePieceValue = 1;
            // Draws from 0 to 2 and from 3 to 5, such as 1 and 4, so the two pieces always differ.
            run.CholateIndux = {rng().below(0, kPiecesInAHalf), rng().below(kPiecesInAHalf, 2 * kPiecesInAHalf)};
            run.CholateOrVanellaRHFDemandByeChar = rng().below(1, 3);
        }
    }
    const int variant = run.CurrentCakePieceValue;
    byIndex::showSprite(CoatinglayerSp, variant, CoatinglayerImage);
    byIndex::showSprite(topcakePart, variant, TopartImage);
    byIndex::showSprite(middleLineCakePart, variant, MiddleLineCakeImage);
    byIndex::showSprite(Middlecakepartbottom, variant, MiddleCakePartBottomImage);
    byIndex::showSprite(bottomBasePart, variant, BottomBaseImage);
    byIndex::setActive(currentFruitSelect, variant, true);
    // Layer first, then variant: layer 2 with variant 1 shows entry 1 of the third list.
    if (const particledropHolsclass* layer = byIndex::at(particledropHolsclasses, run.DecoParticleLayer)) {
        byIndex::setActive(layer->particle, variant, true);
    }
    if (run.CurrentLvlNo == kFountainDesign && !run.CholateIndux.empty()) showTheFountainsDemand(run);
}

void BoardingLvl1AndLvl2::showTheFountainsDemand(const GameController& run) {
    for (const Ref<SpriteRenderer>& picture : cholateorVanellaRneder) {
        byIndex::showSprite(vanellaSp, run.CholateOrVanellaRHFDemandByeChar, picture);
    }
    for (const int piece : run.CholateIndux) byIndex::setActive(cholate, piece, true);
}

void BoardomgLv3::onStarted() {
    if (!GameController::Instance) return;
    GameController& run = *GameController::Instance;
    if (canValueDeterMince) {
        // Only the variant is decided here; the particle layer and the pieces on the controller
        // stay as they were.
        run.CurrentCakePieceValue = variantForBoard3(run.LvlEncounterd, run.Repleated, run.CurrentCakePieceValue);
    }
    const int variant = run.CurrentCakePieceValue;
    byIndex::showSprite(ToppartSp, variant, TopartImage);
    byIndex::showSprite(BottomPartSp, variant, BottomPart);
    byIndex::setActive(Decorationpice, variant, true);
}

}  // namespace pipkin
