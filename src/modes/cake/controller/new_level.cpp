#include "modes/cake/controller/game_controller.h"

#include "platform/prefs.h"
#include "platform/random.h"

namespace pipkin {

namespace {
/// The order that the new level design makes.
constexpr int kNewLevelOrder = 8;
}  // namespace

void GameController::CheckAbTextingForNewLvlStart() {
    if (CanPlayedFirsTimeNewLvl != 0 || Repleated) return;
    if (prefs().getInt(cakeKeys::kNewLevelPlayed, 0) != 0 || NewLvlSpotedPlace0Or5) return;
    chr_index = rng().below(0, 4);
    LvlEncounterd = kNewLevelOrder;
    storeOrder();
}

bool GameController::CheckAbTextingForNewLvlAfterStart() {
    if (CanPlayedFirsTimeNewLvl != 0 || Repleated) return false;
    if (prefs().getInt(cakeKeys::kNewLevelPlayed, 0) != 0 || !NewLvlSpotedPlace0Or5 || LvlEncounterd <= 4) {
        return false;
    }
    chr_index = rng().below(0, 4);
    LvlEncounterd = kNewLevelOrder;
    storeOrder();
    return true;
}

bool GameController::CheckAbTextingForNewLvlAfterPlayed() {
    if (CanPlayedFirsTimeNewLvl != 1 || Repleated || prefs().getInt(cakeKeys::kNewLevelPlayed, 0) != 0) return false;
    prefs().setInt(cakeKeys::kNewLevelPlayed, 1);
    CanPlayedFirsTimeNewLvl = 2;
    // Offered after order 4, it gives way to order 5; offered first, the sequence starts from order 1.
    chr_index = NewLvlSpotedPlace0Or5 ? 5 : 0;
    LvlEncounterd = NewLvlSpotedPlace0Or5 ? 5 : 1;
    storeOrder();
    return true;
}

}  // namespace pipkin
