/*
 * Takes the coating from the cake's landing to the spread coat. The landing brings the colour
 * buttons after a pause, a pick dresses bowl, coat and spatula alike and shows the bowl, and the
 * spatula's contact with the tagged mask uncovers the coat and has the level controller check for
 * the end. Sounds and controllers are reached through static instances, and a missing one is
 * skipped.
 */
#include "modes/cake/levels/layer/coating_on_cake.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/steps/mix_controller.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

// A null picture or an index outside the list leaves things as they are, so optional displays and
// levels without a flavour need no check of their own.
void dressWith(const Ref<SpriteRenderer>& picture, const std::vector<Art>& sprites, int index) {
    if (picture && index >= 0 && index < int(sprites.size())) picture->sprite = sprites[std::size_t(index)];
}

void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

}  // namespace

void CoatingOnCake::onStarted() {
    show(TopBtns);
    show(Board);
    dressWith(cholateOrVanellaImage, CholateOrVanellaSp, fountainFlavour());
}

// The scene's falling clip calls this at 0.55 s, so the buttons come about 1.3 s after the fall
// begins.
void CoatingOnCake::playCakeDropSound() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(cakeDropToPlate, 1); });
    invoke(&CoatingOnCake::NextCoatingSetp, 0.75f);
}

void CoatingOnCake::NextCoatingSetp() {
    show(CoatingSelection);
    show(Board);
}

void CoatingOnCake::SelectCoatingLayer(int colour) {
    // The bowl comes once: a second colour would change the coat under a spatula already at work.
    if (CoatingBowl && CoatingBowl->isActive()) return;
    playClick();
    dress(colour);
    if (GameController::Instance) GameController::Instance->CoatingLayarParticle = colour;
    show(CoatingBowl);
}

// One index serves all three lists, so they must keep the colours in the same order.
void CoatingOnCake::dress(int colour) {
    dressWith(bowlImage, bowlsprite, colour);
    dressWith(bottomplateCoatinglayerRendere, bottomPlateCoatingSp, colour);
    dressWith(bottomplateCoatinglayerImage, bottomPlateCoatingSp, colour);
    dressWith(ChamachImage, ChamachSp, colour);
    dressWith(ChamachImageRendere, ChamachSp, colour);
}

void CoatingOnCake::playMoveObect() {
    playPopOpen();
}

void CoatingOnCake::ChamachRubin() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(chamachRubbingClip, true, 1); });
}

void CoatingOnCake::StopRubingSound() {
    withSounds([](SoundManager& sounds) { sounds.StopSoundWithClipAndLoop(); });
}

void TriggerMaskCount::onContact(Collider& other) {
    if (other.object().tag != kMaskTag) return;
    withSounds([](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(sounds.PastCoatingClip, true, 1); });
    Object& mask = other.object();
    locacalScaleStore = mask.local.scale;
    // Shrunk to nothing before the mask is switched on below, so the coat can't flash up whole;
    // the stored scale is what the tween grows back to.
    mask.local.scale = {0, 0, locacalScaleStore.z};
    tween(mask).scale(Vec2(locacalScaleStore), kSpread).ease(Ease::OutQuad);
    if (const Ref<SpriteMask> shape = mask.get<SpriteMask>()) shape->setEnabled(true);
    if (const Ref<AudioSource> splat = mask.get<AudioSource>()) splat->play();
    other.setEnabled(false);
    if (MixLvl1Controller::Instance) MixLvl1Controller::Instance->CheckIfEyesMaskComplete();
}

}  // namespace pipkin
