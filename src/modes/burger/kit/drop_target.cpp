/*
 * Carries out one step of a cooking scene when this object touches a matching 3D box. A match
 * either settles into place first or starts the step directly; both routes meet in runStep, which
 * finds the two objects by name and hands them to trigger_fun. That method works through the lists
 * in a fixed order, so a button or hand picture that stands in both its "false" and its "true"
 * list ends up switched on. The static drop count is shared with EventFun, which compares and
 * clears it.
 */
#include "modes/burger/kit/drop_target.h"

#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/drag.h"
#include "modes/burger/kit/idle_pulse.h"
#include "monetization/funnel.h"
#include "monetization/idle_countdown.h"
#include "platform/platform.h"

namespace pipkin::Grelvane {
namespace {

constexpr float kSettleSeconds = 0.25f;
constexpr float kGlideSeconds = 0.3f;

constexpr Vec2 kFryingSpoonBoxCentre{-0.01647112f, 0.04217774f};
constexpr Vec2 kFryingSpoonBoxSize{2.48705f, 1.675903f};

constexpr Vec2 kOnSpoonPosition{-0.88f, -0.39f};
constexpr float kOnSpoonAngle = 30.49f;
constexpr float kOnSpoonScale = 0.72f;
constexpr float kOffSpoonScale = 0.59f;

Action deactivate(Ref<Object> thing) {
    return call(thing, &Object::setActive, false);
}

/// Returns the move, which ends together with the other two.
Tween glideTo(Object& thing, Vec2 position, Vec3 angles, Vec2 scale, float time) {
    tween(thing).scale(scale, time);
    tween(thing).rotateEuler(angles, time);
    return tween(thing).localMove(position, time);
}

void resetFryingSpoonBox(const Object& spoon) {
    const auto box = spoon.get<Collider>();
    box->center = kFryingSpoonBoxCentre;
    box->size = kFryingSpoonBoxSize;
}

// Fades and moves the spoon together for 0.3 seconds, hides it, then brings its alpha back to 1
// while it is hidden, so that it is opaque when next shown. Place and box are set once more at the
// end, so they are right even if a drag changed them meanwhile.
Routine putFryingSpoonAway(Ref<Object> spoon) {
    resetFryingSpoonBox(*spoon);
    tween(spoon).fade(0, kGlideSeconds);
    co_await tween(spoon).localMove(Drag::kFryingSpoonRest, kGlideSeconds);
    spoon->setActive(false);
    co_await tween(spoon).fade(1, kGlideSeconds);
    tween(spoon).kill();
    spoon->setLocalPosition(Drag::kFryingSpoonRest);
    resetFryingSpoonBox(*spoon);
}

// The spoon is the parent only while the start pose is set, since that pose is given in the
// spoon's space. The place is read first because the pose overwrites it, and the glide waits for
// the old parent because the place is local to it. The thing ends at angle 0 and scale 0.59,
// whatever it had before.
void slideOffSpoon(Object& thing, Ref<Object> spoon) {
    const Ref<Object> parent = thing.parent();
    const Vec2 place = thing.localPosition();
    thing.setParent(spoon);
    Node(thing).at(kOnSpoonPosition).angle(kOnSpoonAngle).scale(kOnSpoonScale);
    thing.setParent(parent);
    glideTo(thing, place, Vec3(0), Vec2(kOffSpoonScale), kGlideSeconds);
}

}  // namespace

void playFinale(Ref<ParticleSystem> fallback) {
    if (const auto sound = findOn<AudioSource>("partsnd")) sound->play();
    playFinalParticles(fallback);
}

void playFinalParticles(Ref<ParticleSystem> fallback) {
    const auto named = findOn<ParticleSystem>("finalpart");
    // The fallback plays only when the scene has no "finalpart"; with neither, nothing happens.
    if (const auto particles = named ? named : fallback) particles->play();
}

bool TriggerScript::matches(const Object& other) const {
    return isMatch(triggermode, object(), parent_name, other, child_name);
}

void TriggerScript::onContact(Collider& other) {
    if (other.kind() != Collider::Kind::Box3D || !matches(other.object())) return;
    if (triggermode == TriggerMode::ptp && placePosition != Vec2(0)) {
        settle(other);
    } else {
        runStep();
    }
}

// The other collider goes off and the listed drags are destroyed before the glide starts, so that
// neither interferes during its 0.25 seconds. The step runs when the move ends.
void TriggerScript::settle(Collider& other) {
    other.setEnabled(false);
    if (const auto scene = DragSceneController::live()) scene->onItemSettling(*this);
    destroyTheItemControl();
    if (childOBJ) tween(childOBJ).localMove(child_placePosition, kSettleSeconds);
    glideTo(object(), placePosition, placeObjRotation, placeScale, kSettleSeconds)
        .then(call(this, &TriggerScript::runStep));
}

void TriggerScript::destroyTheItemControl() {
    each::setColliders(listofbc_false, false);
    each::of(listofdrag_false, [](Drag& drag) {
        drag.destroy();
        if (const auto animator = drag.object().get<Animator>()) animator->setEnabled(false);
    });
    each::part<ParticleSystem>(obj_false, [](ParticleSystem& particles) {
        tween(particles).scale(0, kGlideSeconds).then(deactivate(particles.object()));
    });
}

// The objects are looked up by name because a settled step starts at the end of a tween, where the
// contact's collider is no longer at hand.
void TriggerScript::runStep() {
    trigger_fun(findObject(parent_name), findObject(child_name));
}

void TriggerScript::trigger_fun(Ref<Object> parent, Ref<Object> child) {
    // The scene keeps the time, since this object is usually the spoon that is put away.
    const auto scene = DragSceneController::live();
    if (scene21_flag && scene && !listofthings.empty()) scene->start(putFryingSpoonAway(listofthings.front()));
    each::play(listofpart);
    switchControls(parent, child);
    each::play(listofaudio);
    if (!listofanimator_true.empty()) startAnimatorsAndHint();
    switchCollidersAndPictures();
    if (preference_bool) prefs().setInt(preference_name, 1);
    each::stop(listofparticle_stop);
    rewindAnimators();
    if (machine_txt && money_val != 0) addMoney();
    if (move_next) {
        val = 0;
        if (!scene_name.empty()) start(wait_fun());
    }
    if (obj_move2 && move_obj) move_obj->setLocalPosition(pos);
    each::of(obj_true, [this](Object& thing) { bringIn(thing); });
    each::of(obj_false, [this](Object& thing) { takeAway(thing); });
    if (count >= 1) countDrop();
}

void TriggerScript::switchControls(Ref<Object> parent, Ref<Object> child) {
    // For a settled item this repeats part of destroyTheItemControl; a step that came straight
    // from the contact gets it done only here.
    each::setColliders(listofbc_false, false);
    each::destroy(listofdrag_false);
    each::setLayer(listofsort_nor, Layer::Default);
    wakePulses(listofScale_Resume);
    pausePulses(listofScale_Stop);
    if (scale_false) pausePulses({parent, child});
    each::setEnabled(listofbtn_false, false);
    each::setEnabled(listofbtn_true, true);
}

// Runs only when there is an animator to restart, so a drop without one is neither reported to the
// scene as accepted nor noted as a completed task.
void TriggerScript::startAnimatorsAndHint() {
    each::of(listofanimator_true, [](Animator& animator) { animator.restart(); });
    if (const auto scene = DragSceneController::live()) scene->onDropAccepted(*this);
    showInGameAdCounter();
}

void TriggerScript::switchCollidersAndPictures() {
    each::of(listofalpha_sp, [](SpriteRenderer& picture) {
        picture.setEnabled(true);
        picture.color = {};
    });
    each::of(listofbc_true, [](Collider& box) {
        box.setEnabled(true);
        const auto animator = box.object().get<Animator>();
        // Only a box named "knife2" also gets its animator switched on, so renaming that object
        // changes the step.
        if (animator && box.name() == "knife2") animator->setEnabled(true);
    });
    each::part<Collider>(listofbc_destroy, std::mem_fn(&Collider::destroy));
    each::setEnabled(listofhand_false, false);
    each::of(listofhand_true, [this](SpriteRenderer& picture) {
        picture.setEnabled(true);
        picture.color.a = 1;
        // Without the pop the picture keeps its scale; with it, the scale ends at 1 whatever it
        // was.
        if (!isBurgerSpoon) return;
        picture.object().setScale(0);
        tween(picture).scale(1, 0.5f).ease(Ease::OutBack);
    });
}

void TriggerScript::rewindAnimators() {
    each::of(listofRebind_anime, [this](Animator& animator) {
        animator.rebind();
        animator.play(anime_name);
        if (!anime_flag) animator.setEnabled(true);
    });
    each::restart(listofRebind_anime2, listofanime_name2);
}

// The text must begin with a whole number, since std::stoi throws otherwise. With "120" and a
// money_val of 30 it becomes "150"; a negative value subtracts.
void TriggerScript::addMoney() {
    machine_txt->text = std::to_string(std::stoi(machine_txt->text) + money_val);
}

void TriggerScript::bringIn(Object& thing) {
    thing.setActive(true);
    if (isSmoothSetActiveTrue) {
        // The thing's own place and scale are read as targets before the lines below move it to
        // the item. Read afterwards, they would be the item's pose and the thing would not fly
        // home.
        tween(thing).localMove(thing.localPosition(), kGlideSeconds);
        tween(thing).scale(thing.scale(), kGlideSeconds);
        thing.setPosition(object().position());
        if (!isPattyMakingScene) thing.setScale(object().scale());
    }
    if (isSmoothMoveByChangeParent && parentOBJ) slideOffSpoon(thing, parentOBJ);
}

void TriggerScript::takeAway(Object& thing) {
    if (!isSmoothMoveBeforeSetActiveFalse) return thing.setActive(false);
    const auto picture = thing.get<SpriteRenderer>();
    const auto model =
        objToSetPos_beforeSetActiveFalse ? objToSetPos_beforeSetActiveFalse->get<SpriteRenderer>() : nullptr;
    if (picture && model) {
        picture->flipX = model->flipX;
        picture->flipY = model->flipY;
    }
    glideTo(thing, objToSetPos_pos, objToSetPos_rotation, objToSetPos_scale, kGlideSeconds).then(deactivate(thing));
}

// Adds one whatever positive number count holds: a count of 3 takes val from 1 to 2.
void TriggerScript::countDrop() {
    ++*val;
    if (const auto funnel = object().get<DepthFunnel>()) funnel->DepthFunneling();
}

void TriggerScript::showInGameAdCounter() {
    noteTaskComplete();
}

// The scene changes two seconds after the step, with the finale halfway.
Routine TriggerScript::wait_fun() {
    co_await seconds(1);
    playFinale(nxt_particle);
    co_await seconds(1);
    loadScene(scene_name);
}

}  // namespace pipkin::Grelvane
