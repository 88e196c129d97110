/*
 * Carries the doll cake through its cut and coat, each method answering a clip event, a button or
 * the spoon and preparing the next. A chosen knife is shown, its tap enables the sawing clip, and
 * that clip's events run the crumbs and sound, send the top aside and end the cut. Only then do
 * the coating tools appear, and the finished coat closes the scene once.
 */
#include "modes/cake/levels/doll/cake_cuttings_lvl4.h"

#include <fmt/format.h>

#include "core/props/pop_in.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

}  // namespace

void CakeCuttingslvl4::EndOfDroping() {
    show(bigbowl, false);
    show(bottombowl, true);
    show(knifeBtns, true);
}

void CakeCuttingslvl4::SelectKnife(int knifeIndex) {
    playClick();
    // An index outside KnifeSp keeps the former picture, but the knife still shows and the choice
    // is still reported.
    if (KnifeImage && knifeIndex >= 0 && knifeIndex < int(KnifeSp.size())) {
        KnifeImage->sprite = KnifeSp[std::size_t(knifeIndex)];
    }
    show(knife, true);
    after(0.3f, [] { playPopOpen(); });
    reportCakeAction(fmt::format("SelectKnife_{}", knifeIndex), fmt::format("_SelectKnife_{}", knifeIndex));
}

void CakeCuttingslvl4::CuttingKnifeClick() {
    playClick();
    if (KnifeAnim) KnifeAnim->setEnabled(true);
    TapTarget{ClikKnifeBtn, Indicator}.show(false);
    cakeSteps::kCuttingsLvl4.start();
}

void CakeCuttingslvl4::PlayCuttingCakeSound() {
    // The crumbs are built inactive, so each object is activated before it plays.
    each::of(KnifeCuttingAnim, [](ParticleSystem& crumbs) {
        crumbs.object().setActive(true);
        crumbs.play();
    });
    loop(CakeCutingClip, 1);
}

void CakeCuttingslvl4::StopCakeCuttingSound() {
    each::of(KnifeCuttingAnim, [](ParticleSystem& crumbs) { crumbs.object().setActive(false); });
    stopLoop(CakeCutingClip);
}

void CakeCuttingslvl4::MoveUperPart() {
    playPopOpen();
    if (!ToppartBeforeCutting) return;
    tween(*ToppartBeforeCutting)
        .localJump(tarPositonPostion, 300, 1, 1)
        .snapping()
        .ease(Ease::InFlash)
        .then([next = NextObject] { show(next, true); });
}

// The knife's clip calls this 0.1 seconds after MoveUperPart, so the cake's sprite changes when
// the top has already left it. The celebration follows at 0.5 seconds and the tools at 1.
void CakeCuttingslvl4::EndOfCutting() {
    show(knife, false);
    if (piceofcutAnim) piceofcutAnim->setEnabled(true);
    if (bottomimage) bottomimage->sprite = bottomsprite;
    cakeSteps::kCuttingsLvl4.complete();
    after(0.5f, [this] { celebrate(FinishParticel, ToolFinishClip, 0.2f); });
    after(1, [this] { showTools(); });
}

void CakeCuttingslvl4::showTools() {
    if (coatingChamach) popIn(*coatingChamach, 0.4f, Ease::OutBack);
    if (FillBarHolds) popIn(*FillBarHolds, 0.4f, Ease::OutBack);
}

void CakeCuttingslvl4::ChamachRubin() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(chamachRubbingClip, true, 1); });
}

void CakeCuttingslvl4::StopRubingSound() {
    withSounds([](SoundManager& sounds) { sounds.StopSoundWithClipAndLoop(); });
}

void CakeCuttingslvl4::CheckIfEyesMaskComplete() {
    if (CalledOnce) return;
    // Set before endCoat, so a repeated report returns at once. The rubbing sound is stopped here
    // too, since the spoon may still be held when the coat completes.
    CalledOnce = true;
    endCoat(*this, "DecoreLvl4");
    StopRubingSound();
    cakeSteps::kCoating.complete();
}

}  // namespace pipkin
