/*
 * Carries the finished cake's look between scenes through three lists on the controller.
 * `DataToSave` refills them from the cake, and the dressing component applies them by position
 * when it starts. While the lists are empty, the cake keeps the look its scene gives it.
 */
#include "modes/cake/switches/cake_snapshot.h"

#include "modes/cake/controller/game_controller.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

// Stops at the shorter list and passes over missing images, so a cake with fewer parts takes what
// it can.
void applySprites(const std::vector<Art>& saved, const std::vector<Ref<SpriteRenderer>>& images) {
    for (std::size_t i = 0; i < saved.size() && i < images.size(); ++i) {
        if (images[i]) images[i]->sprite = saved[i];
    }
}

}  // namespace

void DataSaveLvl1And2::DataToSave() {
    if (!GameController::Instance) return;
    GameController& run = *GameController::Instance;
    run.IsObjectActive.clear();
    run.ChooseSpriteOfCakeImage.clear();
    run.ChooseSpriteOfCakeRendere.clear();
    // A missing part is saved as hidden rather than skipped; skipping it would shift every later
    // entry onto the wrong part.
    for (const Ref<Object>& part : IsActiveObject) run.IsObjectActive.push_back(part && part->isActive());
    for (const Ref<SpriteRenderer>& image : IsSelectImpage)
        run.ChooseSpriteOfCakeImage.push_back(image ? image->sprite : Art());
    for (const Ref<SpriteRenderer>& sprite : IsSelectdSprite) {
        run.ChooseSpriteOfCakeRendere.push_back(sprite ? sprite->sprite : Art());
    }
}

void SavedDataApliedOnCake::onStarted() {
    if (!GameController::Instance) return;
    const GameController& run = *GameController::Instance;
    // On the home screen the bowl stays where the scene puts it.
    if (run.CurrentLvlNo == 2 && activeScene().name != kCakeHomeScene && BowlPosition) {
        BowlPosition->setAnchoredPosition({-1, -53});
        BowlPosition->local.position.z = 0;
        BowlPosition->local.scale = {1.051391f, 1.123298f, 1};
    }
    for (std::size_t i = 0; i < run.IsObjectActive.size() && i < IsActiveObject.size(); ++i) {
        if (IsActiveObject[i]) IsActiveObject[i]->setActive(run.IsObjectActive[i]);
    }
    applySprites(run.ChooseSpriteOfCakeImage, IsSelectImpage);
    applySprites(run.ChooseSpriteOfCakeRendere, IsSelectdSprite);
}

}  // namespace pipkin
