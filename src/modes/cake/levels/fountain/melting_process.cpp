/*
 * Leads the child through the choices that come before the pouring: a pan, the fire, then a
 * flavour. Each choice readies the next after a short delay, and the flavour pick activates the
 * plate, where the pouring steps take over. Two flags and the knob's enabled state let each choice
 * through once.
 */
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr int kSecondPan = 1, kVanilla = 1;

void putOn(const Refs<SpriteRenderer>& pictures, const Art& art) {
    each::of(pictures, [&](SpriteRenderer& picture) { picture.sprite = art; });
}

/// Takes a choice bar away after its pick.
void dismiss(const Ref<Object>& bar) {
    // On the first play the pan is picked without its bar ever showing, so there is nothing to
    // shrink.
    if (!bar || !bar->isActive()) return;
    tween(*bar).scale(0, 0.25f).ease(Ease::InBack).then(call(*bar, &Object::setActive, false));
}

}  // namespace

void CholateMeltingProcess::onCreated() {
    if (prefs().getInt(kPlayedKey) != 0) {
        show(PainSelectBtns, true);
        show(topbtns, true);
        return;
    }
    // Written as the scene opens, so a first play that is left halfway still counts.
    prefs().setInt(kPlayedKey, 1);
    SelectPaineToolsFun(0);
}

void CholateMeltingProcess::SelectPaineToolsFun(int index) {
    // The bar takes 0.25 s to shrink, and a second tap in that time must not run the sequence
    // again.
    if (panPicked_) return;
    panPicked_ = true;
    CakeStep::playClick();
    if (index == kSecondPan) {
        putOn(paineBackImages, PaineBackSP_2);
        putOn(PaineFrontImages, PaineFrontSP_2);
        putOn(PaineFrontSprite, PaineFrontSP_2);
    } else if (index == 0) {
        putOn(paineBackImages, PaineBackSP_1);
        putOn(PaineFrontImages, PaineFrontSP_1);
        putOn(PaineFrontSprite, PaineFrontSP_1);
    }
    dismiss(PainSelectBtns);
    after(0.2f, [] { Lvl2Controller::PlayMoveObjctSound(); });
    if (PaineToolMove) PaineToolMove->setEnabled(true);
    // The pan's clip lasts 0.8 s, so the pan is on the stove before the knob is offered.
    after(1, [this] { NextFirOnFun(); });
}

void CholateMeltingProcess::NextFirOnFun() {
    show(IndiOfFire, true);
    FireBtnOn->setEnabled(true);
}

void CholateMeltingProcess::FireOnFun() {
    if (!FireBtnOn->enabled()) return;
    if (SoundManager::Instance) {
        SoundManager::Instance->PlaySoundWithClip2(SoundManager::Instance->FireOnClip, 1);
        SoundManager::Instance->PlayFireSound(SoundManager::Instance->fireClip);
    }
    show(FireOnObjects, true);
    FireBtnOn->setEnabled(false);
    show(IndiOfFire, false);
    after(0.7f, [this] { show(CholateSelectBtns, true); });
}

void CholateMeltingProcess::SelectCholateFun(int index) {
    if (flavourPicked_) return;
    flavourPicked_ = true;
    CakeStep::playClick();
    if (GameController::Instance) GameController::Instance->CholateOrVanellaIndux = index;
    const bool vanilla = index == kVanilla;
    // The list holds this flavour's layers in the pan, the stream, the splashes and the jug, so
    // one pass readies the later steps too.
    each::of(vanilla ? PaneCholateLayer2 : PaneCholateLayer1, [](Object& layer) { layer.setActive(true); });
    putOn(CholateOnPlate, vanilla ? CholateSp2 : CholateSp1);
    dismiss(CholateSelectBtns);
    // Comes last, because the plate's step chooses its report by flavour as it begins.
    CakeStep::activate(cholatePicePlate);
}
}  // namespace pipkin
