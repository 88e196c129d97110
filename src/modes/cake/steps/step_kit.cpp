/*
 * Gives the cake steps their common start, sounds, vibration, small movements and way out to an ad
 * or the next scene. Many helpers do nothing when a reference is unset, so a step can leave
 * optional parts empty. Looped sounds are listed in the controller, and vibration and ads go
 * through it too; without a controller those parts are skipped, while the sounds still play.
 */
#include "modes/cake/steps/step_kit.h"

#include "core/kit/players.h"
#include "core/props/counter_shadow.h"
#include "modes/cake/controller/game_controller.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin {

namespace {

/// A waiting thing's shadow is gone once it is lifted this many pixels.
constexpr float kShadowFades = 40;

}  // namespace

Node standingShadow(Node parent, const Ref<Object>& thing, float width, Vec2 home, float foot) {
    // The shadow lies `foot` below the thing's home: a home at y = 100 with a foot of 60 puts it
    // at y = 40.
    return counterShadow(parent, thing, width, home - Vec2{0, foot}, foot, kShadowFades);
}

void TapTarget::show(bool on) const {
    if (target) target->setEnabled(on);
    if (hand) hand->setActive(on);
}

void Pour::start(float volume) const {
    each::of(particles, [](ParticleSystem& system) { system.play(); });
    // Qualified because the plain name `loop` is this struct's own sound source.
    CakeStep::loop(loop, volume);
}

void Pour::stop() const {
    each::of(particles, [](ParticleSystem& system) { system.stop(); });
    CakeStep::stopLoop(loop);
}

void HoldWork::run(bool on) const {
    each::of(animators, [on](Animator& animator) { animator.setEnabled(on); });
    each::of(particles, [on](ParticleSystem& system) { on ? system.play() : system.stop(); });
    each::of(shown, [on](Object& object) { object.setActive(on); });
    on ? CakeStep::loop(loop) : CakeStep::stopLoop(loop);
    if (vibrates) CakeStep::vibrate(on);
}

void CakeStep::onEnabled() {
    // Counted before `begin`, so the first run sees 1. Later enablings call `begin` again, and
    // steps that set up once test for more than 1.
    ++starts_;
    begin();
}

void CakeStep::activate(Ref<Object> next) {
    if (next) next->setActive(true);
}

void CakeStep::enableStep(Ref<Behaviour> next) {
    if (!next) return;
    // Both switches are needed, since the behaviour can be off on an object that is on, and the
    // reverse.
    next->object().setActive(true);
    next->setEnabled(true);
}

void CakeStep::play(Ref<AudioSource> sound, float volume) {
    if (!sound) return;
    // Clears what `loop` may have set on the same source, which would otherwise repeat without
    // end.
    sound->loop = false;
    sound->setVolume(volume);
    sound->play();
}

void CakeStep::loop(Ref<AudioSource> sound, float volume) {
    if (!sound) return;
    if (GameController::Instance) {
        auto& loops = GameController::Instance->stepLoops;
        // Drops sources that no longer exist and adds each one once, so holding and letting go
        // repeatedly does not grow the list.
        std::erase_if(loops, [](const Ref<AudioSource>& source) { return !source; });
        if (std::ranges::find(loops, sound) == loops.end()) loops.push_back(sound);
    }
    sound->loop = true;
    sound->setVolume(volume);
    // Asked again while it plays, it goes on rather than starting over.
    if (!sound->isPlaying()) sound->play();
}

void CakeStep::stopLoop(Ref<AudioSource> sound) {
    // The source stays in `stepLoops`, which therefore also holds loops that are silent now.
    if (sound) sound->stop();
}

void CakeStep::playClick() {
    // The namespace is needed: the bare name would find this method and call itself forever.
    pipkin::playClick();
}

void CakeStep::playPopOpen() {
    playSound("common/pop");
}

void CakeStep::celebrate(Ref<ParticleSystem> particles, Ref<AudioSource> sound, float volume) {
    if (particles) particles->play();
    play(sound, volume);
}

void CakeStep::vibrate(bool on) {
    if (!GameController::Instance) return;
    on ? GameController::Instance->PlayHaptic() : GameController::Instance->StopHeptic();
}

void CakeStep::settle(Ref<Animator> wobble) {
    if (!wobble) return;
    // The animator goes off first, so it does not work against the turn back to 0.
    wobble->setEnabled(false);
    tween(wobble->object()).rotate(0, 0.15f);
}

void CakeStep::swellOnArrival(Ref<Object> tool, float swell, float rest) {
    tween(*tool).scale(swell, 0.25f).ease(Ease::Linear).then([tool, rest] {
        // Tested again because the tool may have gone during the 0.25 s of swelling. The first
        // tween has no such test, so callers must pass a tool that is set.
        if (tool) tween(*tool).scale(rest, 0.15f).ease(Ease::Linear);
    });
}

bool CakeStep::asksForAd(bool canInter) {
    // A true result also guarantees a controller, which `goOnAfterAd` relies on when it fills the
    // slot.
    return canInter && GameController::Instance && GameController::Instance->FixedOrVariableAdValue == 1;
}

void CakeStep::leaveThrough(int callBack, std::string_view scene, Ref<Object> next) {
    if (!GameController::Instance) return;
    GameController& controller = *GameController::Instance;
    controller.ShowInterStatialAds(controller.FixedOrVariableAdValue == 0, callBack, true, scene, next);
}

void CakeStep::goOnAfterAd(bool canInter, StepHook GameController::*slot, int callBack, const StepHook& next) {
    // Without an ad, `next` has already run when this returns.
    if (!asksForAd(canInter)) {
        next();
        return;
    }
    // The slot is filled before the ad is asked for, so the hook is in place whenever the
    // controller calls back.
    GameController::Instance.get()->*slot = next;
    leaveThrough(callBack);
}

}  // namespace pipkin
