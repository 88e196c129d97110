/*
 * Ends a coating as a chain in which each tween or timer starts the next stage: tool away,
 * celebration, plate away, scene change. With 0.7, 1.2 and 0.5 s for the waits, the scene is left
 * about 2.4 s after endCoat.
 */
#include "modes/cake/steps/coat_finish.h"

#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"

namespace pipkin {

void CoatFinish::endCoat(Behaviour& host, std::string decorating) {
    // Goes off before the tool moves, so that a touch can't pull against the 0.7 s tween.
    if (DragCollider) DragCollider->setEnabled(false);
    if (!ChamachDragable) return;
    tween(*ChamachDragable)
        .anchorMove(kToolAway, 0.7f)
        .ease(Ease::Linear)
        .then([this, host = Ref<Behaviour>(host), decorating = std::move(decorating)] {
            ChamachDragable->setActive(false);
            celebrateCoat(*host, decorating);
        });
}

void CoatFinish::celebrateCoat(Behaviour& host, std::string decorating) {
    if (FinishParticle) FinishParticle->play();
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundWithClip3(SoundManager::Instance->ToolFinash, 0.2f);
    host.after(1.2f, [this, decorating = std::move(decorating)] { sendPlate(decorating); });
}

void CoatFinish::sendPlate(std::string decorating) {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopupClose();
    if (!BottomPlate) return;
    // InBack draws the plate back a little before it shoots away.
    tween(*BottomPlate).anchorMove(kPlateAway, 0.5f).ease(Ease::InBack).then([decorating = std::move(decorating)] {
        CakeStep::leaveThrough(3, decorating);
    });
}

}  // namespace pipkin
